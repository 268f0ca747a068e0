// The exit question that almost every window asks on Escape or on its exit button.
#pragma once

namespace zephon {

// "Sei sicuro di volere uscire" (OK/Cancel, title "USCITA"), followed by what ending now
// would lose when a long job would give up its work (platform::WhatEndingWouldLose): OK
// ends the program at once, Cancel returns and the caller goes on.
void ConfirmExit();

}  // namespace zephon
