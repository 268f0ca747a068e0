#include "platform/folder_index.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace zephon::platform {
namespace {

constexpr std::uint32_t kWatchedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

long folder_reads = 0;

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// The names of one folder, kept by their folded form.
class FolderIndex {
 public:
  std::optional<std::string> Find(std::string_view name);

 private:
  void Restart();
  void Rebuild(const struct stat& folder);
  void ApplyNotices();
  void Add(std::string name);
  void Remove(const std::string& name);

  pid_t owner_ = 0;    // the process whose notices these are: a forked child starts its own
  int notices_ = -1;   // the inotify descriptor
  int watch_ = -1;     // its watch of the indexed folder
  dev_t device_ = 0;   // the indexed folder
  ino_t inode_ = 0;
  bool current_ = false;  // the names are the folder's as it stands
  std::unordered_map<std::string, std::vector<std::string>> names_;
};

std::optional<std::string> FolderIndex::Find(std::string_view name) {
  if (owner_ != ::getpid()) Restart();
  struct stat folder {};
  if (::stat(".", &folder) != 0) {
    current_ = false;
    return std::nullopt;
  }
  if (current_ && folder.st_dev == device_ && folder.st_ino == inode_) ApplyNotices();
  if (!current_ || folder.st_dev != device_ || folder.st_ino != inode_) Rebuild(folder);
  const auto found = names_.find(Folded(name));
  if (found == names_.end() || found->second.empty()) return std::nullopt;
  return found->second.front();
}

// A forked child shares its parent's queue of notices: it closes its copy, leaving the
// parent's watch in place, and starts its own.
void FolderIndex::Restart() {
  if (notices_ >= 0) ::close(notices_);
  notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  watch_ = -1;
  owner_ = ::getpid();
  current_ = false;
}

// Watches the folder first and reads it then, so that no change falls between the two;
// a change both read and noticed is applied twice, which changes nothing.
void FolderIndex::Rebuild(const struct stat& folder) {
  if (notices_ >= 0) {
    if (watch_ >= 0) ::inotify_rm_watch(notices_, watch_);
    watch_ = ::inotify_add_watch(notices_, ".", kWatchedChanges);
    ApplyNotices();  // what is left of the folder watched before is passed over
  }
  names_.clear();
  ++folder_reads;
  if (DIR* entries = ::opendir(".")) {
    while (const dirent* entry = ::readdir(entries)) {
      const std::string_view entry_name = entry->d_name;
      if (entry_name != "." && entry_name != "..") Add(std::string(entry_name));
    }
    ::closedir(entries);
  }
  device_ = folder.st_dev;
  inode_ = folder.st_ino;
  current_ = watch_ >= 0;
}

void FolderIndex::ApplyNotices() {
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(notices_, buffer, sizeof buffer);
    if (got <= 0) {
      if (got < 0 && errno == EINTR) continue;
      // EAGAIN: nothing more is pending. Anything else: the notices can no longer be trusted.
      if (got == 0 || errno != EAGAIN) current_ = false;
      return;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) current_ = false;  // some changes were lost
      if (event->wd != watch_) continue;
      if (event->mask & IN_IGNORED) current_ = false;  // the folder is gone
      if (event->len == 0) continue;
      std::string changed(event->name, ::strnlen(event->name, event->len));
      if (event->mask & (IN_CREATE | IN_MOVED_TO)) Add(std::move(changed));
      else if (event->mask & (IN_DELETE | IN_MOVED_FROM)) Remove(changed);
    }
  }
}

void FolderIndex::Add(std::string name) {
  std::vector<std::string>& same_letters = names_[Folded(name)];
  for (const std::string& known : same_letters)
    if (known == name) return;
  same_letters.push_back(std::move(name));
}

void FolderIndex::Remove(const std::string& name) {
  const auto found = names_.find(Folded(name));
  if (found == names_.end()) return;
  std::erase(found->second, name);
}

}  // namespace

std::optional<std::string> FindNameInAnyCase(std::string_view name_on_disk) {
  // Made once and never destroyed: a lookup may come from another object's destructor.
  static FolderIndex& index = *new FolderIndex;
  return index.Find(name_on_disk);
}

long FolderReadCount() { return folder_reads; }

}  // namespace zephon::platform
