// The names of the current folder by their letters in one case, for the file layer's
// lookup of a name written in another case ("premess1.730" for "PREMESS1.730").
//
// The folder is read once and then kept current from the kernel's notices of its
// changes (inotify): a file created, deleted or renamed, by this program or by any other,
// is in the index by the next lookup. A lookup then costs a look at which folder is
// current (the program or a test may change it) and a read of the pending notices, not a
// read of the folder: a long job whose names are missing (a file deleted that is not
// there, a new file created) no longer walks the whole program folder for each of them.
//
// Where no notices can be had (the system's limit of watches reached, or a queue that
// overflowed and lost some), the folder is read again, as often as needed: slower, never
// stale. Names are compared as the file system holds them (UTF-8), ASCII letters without
// regard to case.
//
// The program runs on one thread (long jobs give way to the window system instead), so
// the index is kept without a lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephon::platform {

// The name of the current folder's entry that equals `name_on_disk` but for the case of
// its ASCII letters; nothing when the folder holds none. Where two entries differ only
// in case, either may be given.
std::optional<std::string> FindNameInAnyCase(std::string_view name_on_disk);

// How many times this process has read a folder whole for the lookup (tests check that a
// lookup of a missing name does not read it again).
long FolderReadCount();

}  // namespace zephon::platform
