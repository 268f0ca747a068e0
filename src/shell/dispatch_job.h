// The run of a job: after the last chart has been queued, every record of "fileci" (or
// every pair or group of records) goes through its program's sequence, each report is
// handed to the viewer, and every step starts with an empty "LIST" and no "grafo".
#pragma once

#include "shell/shell_context.h"

namespace zephon {

// Walks the job file from record 1 to its last whole record. Returns when the job is
// done; the caller closes the input window.
void DispatchJob(ShellContext& shell);

}  // namespace zephon
