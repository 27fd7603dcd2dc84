#include "src/plugins/chosen_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>

namespace kadrelle::plugins {
namespace {

std::string error_text(int error) {
  char buffer[256];
  return std::string(strerror_r(error, buffer, sizeof buffer));  // GNU: returns the text
}

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kNotChosenFolder = "not in the folder that was chosen";

FileFailure open_failure(std::string text) { return {FileFailure::Stage::Open, std::move(text)}; }
FileFailure open_failure(int error) { return open_failure(error_text(error)); }

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

template <class Open>
int retrying(Open open) {
  int fd;
  do fd = open();
  while (fd < 0 && errno == EINTR);
  return fd;
}

// The chosen file's folder, opened, and the file's name in it.
struct ChosenPlace {
  Descriptor folder;
  std::string name;
};

context::Outcome<ChosenPlace, FileFailure> open_place(const std::string& path, const FileAccessScope& scope) {
  const auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return open_failure(EISDIR);
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  Descriptor dir(retrying([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  if (dir.get() < 0) return open_failure(errno);
  // Where the folder really is now: a folder replaced by a link since the choice is not it.
  char real[PATH_MAX + 1];
  const std::string link = "/proc/self/fd/" + std::to_string(dir.get());
  const ssize_t n = ::readlink(link.c_str(), real, PATH_MAX);
  if (n <= 0) return open_failure(kNotChosenFolder);
  std::string place(real, static_cast<std::size_t>(n));
  place += place.back() == '/' ? name : "/" + name;
  if (!scope.holds(place)) return open_failure(kNotChosenFolder);
  return ChosenPlace{std::move(dir), std::move(name)};
}

// Refuses what is not a regular file before anything opens it (a FIFO or a device could block).
context::Outcome<void, FileFailure> check_regular(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return open_failure(ELOOP);
  if (S_ISDIR(st.st_mode)) return open_failure(EISDIR);
  if (!S_ISREG(st.st_mode)) return open_failure(kNotRegular);
  return {};
}

bool same_file(int fd, const struct stat& before) {
  struct stat now{};
  return ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == before.st_dev && now.st_ino == before.st_ino;
}

std::string temporary_name() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name(kTemporaryPrefix);
  for (int i = 0; i < 12; ++i) name += digits[random() % 36];
  return name;
}

// Writes that are running, so that the end of the process can wait for them.
std::mutex running_mutex;
std::condition_variable running_done;
int running = 0;

struct RunningWrite {
  RunningWrite() {
    std::lock_guard lock(running_mutex);
    ++running;
  }
  ~RunningWrite() {
    std::lock_guard lock(running_mutex);
    if (--running == 0) running_done.notify_all();
  }
};

FileFailure write_failure(int error) {
  return {FileFailure::Stage::Write, error < 0 ? "failed to write whole buffer" : error_text(error)};
}

// The file a write fills before it replaces the chosen one: unnamed where the file system allows
// it, so that a write killed half way leaves nothing behind; otherwise a hidden name beside the
// target. Either is locked while the write runs, which tells a stale one from a running one.
struct Temporary {
  Descriptor file;
  std::string name;  // empty while unnamed
  int error = 0;
};

bool cannot_create(int error) { return error == EACCES || error == EPERM; }

Temporary make_temporary(int dir, mode_t mode) {
  Temporary t;
  t.file = Descriptor(retrying([&] { return ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); }));
  if (t.file.get() < 0) {
    t.error = errno;
    // Only a file system without unnamed files is worth a named try; a refusal is the folder's.
    if (t.error != EOPNOTSUPP && t.error != EISDIR && t.error != EINVAL) return t;
    for (int attempt = 0; attempt < 16 && t.file.get() < 0; ++attempt) {
      t.name = temporary_name();
      t.file = Descriptor(retrying([&] {
        return ::openat(dir, t.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      }));
      t.error = t.file.get() < 0 ? errno : 0;
      if (t.file.get() < 0 && t.error != EEXIST) break;
    }
    if (t.file.get() < 0) {
      t.name.clear();
      return t;
    }
  }
  t.error = 0;
  ::flock(t.file.get(), LOCK_EX);  // ours from its first byte; a fresh file is never contended
  return t;
}

// Links the unnamed file into the folder under a fresh hidden name; 0 or the errno.
int name_temporary(int dir, Temporary& t) {
  const std::string self = "/proc/self/fd/" + std::to_string(t.file.get());
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string name = temporary_name();
    if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      t.name = std::move(name);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// A write killed before its end (the process ended, the power cut) may have left its hidden
// file: one of our names, a regular file of this user, unchanged for a while and locked by no
// running write. Such files are removed at the next write in that folder.
constexpr time_t kStaleAfterSeconds = 60;

bool is_temporary_name(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + 12 || name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
    return false;
  for (char c : name.substr(kTemporaryPrefix.size()))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

void remove_stale_temporaries(int dir) {
  const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(entries)) {
    if (!is_temporary_name(entry->d_name)) continue;
    struct stat st{};
    if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || now - st.st_mtime < kStaleAfterSeconds)
      continue;
    const Descriptor file(::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 || !same_file(file.get(), st) || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    ::unlinkat(dir, entry->d_name, 0);
  }
  ::closedir(entries);
}

}  // namespace

int write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return -1;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes a large body past the page cache where the system allows it: the aligned bulk goes
// straight from the buffer to the disk, the rest through the cache. Filling tens of megabytes of
// fresh cache pages cost several times the disk's own time on the machines measured, and the
// file is synced at once anyway. Any refusal of direct writing falls back to the ordinary write.
static int write_all_direct(int fd, const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kBlock = 4096;
  constexpr std::size_t kDirectFrom = std::size_t(1) << 20;
  const int flags = ::fcntl(fd, F_GETFL);
  const bool aligned = reinterpret_cast<std::uintptr_t>(data) % kBlock == 0;
  if (flags < 0 || !aligned || size < kDirectFrom || ::fcntl(fd, F_SETFL, flags | O_DIRECT) != 0)
    return write_all(fd, data, size);
  std::size_t bulk = size / kBlock * kBlock;
  while (bulk > 0) {
    const ssize_t n = ::write(fd, data, bulk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || static_cast<std::size_t>(n) % kBlock != 0) {
      if (n < 0 && errno != EINVAL) {
        const int error = errno;
        ::fcntl(fd, F_SETFL, flags);
        return error;
      }
      if (n > 0) data += n, size -= static_cast<std::size_t>(n);
      break;  // refused, or a short write that is no longer aligned: the rest goes the usual way
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    bulk -= static_cast<std::size_t>(n);
  }
  if (::fcntl(fd, F_SETFL, flags) != 0) return errno;
  return write_all(fd, data, size);
}

// The chosen file written where it is: emptied, filled and synced. A failure part way leaves it
// as far as it was written, so this is only for a file that cannot be replaced.
static context::Outcome<void, FileFailure> write_in_place(int target, const std::uint8_t* data, std::size_t size) {
  if (::ftruncate(target, 0) != 0 || ::lseek(target, 0, SEEK_SET) < 0) return write_failure(errno);
  if (const int error = write_all_direct(target, data, size); error != 0) return write_failure(error);
  if (::fsync(target) != 0) return write_failure(errno);
  return {};
}

context::Outcome<void, FileFailure> write_chosen_file(const std::string& path, const FileAccessScope& scope,
                                                      const std::uint8_t* data, std::size_t size,
                                                      const WriteSettings& settings) {
  const RunningWrite running_write;
  auto opened = open_place(path, scope);
  if (!opened) return opened.error();
  const ChosenPlace& place = opened.value();
  const int dir = place.folder.get();
  const char* name = place.name.c_str();

  struct stat st{};
  bool exists = true;
  if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return open_failure(errno);
    exists = false;
  }
  if (exists) {
    if (const auto regular = check_regular(st); !regular) return regular;
    if (settings.create_new) return open_failure(EEXIST);
  } else if (!settings.create && !settings.create_new) {
    return open_failure(ENOENT);
  }

  Descriptor target;
  if (exists) {
    // Opened for writing, though not written, so a file the user may not write stays refused.
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (settings.append ? O_APPEND : 0);
    target = Descriptor(retrying([&] { return ::openat(dir, name, flags); }));
    if (target.get() < 0) return open_failure(errno);
    if (!same_file(target.get(), st)) return open_failure(kNotRegular);
    if (settings.append) {
      // Appending keeps every byte that was there; only the new ones can fall short.
      if (const int error = write_all(target.get(), data, size); error != 0) return write_failure(error);
      if (::fsync(target.get()) != 0) return write_failure(errno);
      return {};
    }
  }

  remove_stale_temporaries(dir);
  const mode_t mode = exists ? 0600 : (settings.mode & 0777);
  Temporary temporary = make_temporary(dir, mode);
  // A folder where the user may not create files (or a replacement that cannot keep the file's
  // owner and group) still lets a writable file be written where it is, as the body is whole.
  if (temporary.file.get() < 0) {
    if (exists && cannot_create(temporary.error)) return write_in_place(target.get(), data, size);
    return open_failure(temporary.error);
  }
  const int out = temporary.file.get();
  const auto discard = [&](FileFailure failure) {
    if (!temporary.name.empty()) ::unlinkat(dir, temporary.name.c_str(), 0);
    return failure;
  };
  if (exists) {
    // The replacement keeps the file's permission bits, owner and group.
    if (::fchmod(out, st.st_mode & 0777) != 0) return discard(open_failure(errno));
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)!::fchown(out, st.st_uid, st.st_gid);
    struct stat made{};
    if (::fstat(out, &made) != 0) return discard(open_failure(errno));
    if (made.st_uid != st.st_uid || made.st_gid != st.st_gid) {
      discard({});
      return write_in_place(target.get(), data, size);
    }
  }
  if (const int error = write_all_direct(out, data, size); error != 0) return discard(write_failure(error));
  if (::fsync(out) != 0) return discard(write_failure(errno));
  if (temporary.name.empty()) {
    // The unnamed file gets a hidden name only for the moment of the replacement.
    if (const int error = name_temporary(dir, temporary); error != 0) return write_failure(error);
  }
  if (::renameat(dir, temporary.name.c_str(), dir, name) != 0) {
    const int error = errno;
    // Another user's file in a folder of the sticky kind may be written but not replaced.
    if (exists && cannot_create(error)) {
      discard({});
      return write_in_place(target.get(), data, size);
    }
    return discard(write_failure(error));
  }
  ::fsync(dir);
  return {};
}

context::Outcome<shell::Bytes, FileFailure> read_chosen_file(const std::string& path, const FileAccessScope& scope,
                                                             std::size_t limit) {
  auto opened = open_place(path, scope);
  if (!opened) return opened.error();
  const ChosenPlace& place = opened.value();
  struct stat st{};
  if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return open_failure(errno);
  if (const auto regular = check_regular(st); !regular) return regular.error();
  const FileFailure too_large{FileFailure::Stage::Read,
                              "the file is larger than the limit of " + std::to_string(limit) + " bytes"};
  if (static_cast<std::uint64_t>(st.st_size) > limit) return too_large;
  const Descriptor file(retrying([&] {
    return ::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }));
  if (file.get() < 0) return open_failure(errno);
  if (!same_file(file.get(), st)) return open_failure(kNotRegular);
  // Read to the size it has now; a file that grows meanwhile may add no more than the limit.
  shell::Bytes out(static_cast<std::size_t>(st.st_size));
  std::size_t used = 0;
  for (;;) {
    if (used == out.size()) {
      if (out.size() > limit) return too_large;
      out.resize(std::min(limit + 1, std::max<std::size_t>(out.size() * 2, 1 << 16)));
    }
    const ssize_t n = ::read(file.get(), out.data() + used, out.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileFailure{FileFailure::Stage::Read, error_text(errno)};
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > limit) return too_large;
  out.resize(used);
  return out;
}

void wait_for_running_writes(std::chrono::milliseconds limit) {
  std::unique_lock lock(running_mutex);
  running_done.wait_for(lock, limit, [] { return running == 0; });
}

}  // namespace kadrelle::plugins
