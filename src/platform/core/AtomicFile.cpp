#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Registry.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

bool s_failNextWrite = false;
// Folders (with the extension of the files written there) whose leftovers were removed already.
std::set<std::pair<std::filesystem::path, std::filesystem::path>> s_sweptFolders;

std::string ErrnoText() { return std::strerror(errno); }

// Unique within the process and across processes, so two writers never share a temporary file.
std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  return path.string() + fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), ++counter);
}

// The writer's process id when `name` is one of our temporary files for a file like `written`:
// "<base>.tmp-<pid>-<n>" with <base> carrying the same extension, so a user's "report.tmp-2024-06" in
// a folder we write into is never taken for ours. A pid outside 1..INT_MAX is not one we ever wrote.
std::optional<pid_t> TemporaryOwner(const std::string& name, const std::filesystem::path& written) {
  const std::size_t mark = name.rfind(".tmp-");
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::filesystem::path base = name.substr(0, mark);
  const std::filesystem::path extension = written.extension();
  if (extension.empty() ? base != written.filename() : base.extension() != extension) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(mark + 5);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  const auto digits = [](std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return std::nullopt;
  // from_chars refuses a value past int's range instead of wrapping it into a negative pid.
  int pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || end != rest.data() + dash || pid < 1) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// A run killed between creating its temporary file and the rename leaves the file behind. Only our own
// pattern is removed, and only when its writer is gone: a live writer in another process keeps its file.
// Our own pid is a killed earlier run's (pid reuse; in a container the game is always pid 1): the sweep
// runs once per folder and extension, before this process has made any such temporary file there.
void SweepLeftovers(const std::filesystem::path& written) {
  const std::filesystem::path folder = written.parent_path();
  if (!s_sweptFolders.emplace(folder, written.extension()).second) return;
  Registry::Instance().AddStaticReset("AtomicFile.SweptFolders", [] { s_sweptFolders.clear(); });
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string(), written);
    if (!owner) continue;
    if (*owner != ::getpid() && (::kill(*owner, 0) == 0 || errno != ESRCH)) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

// The rename is part of the folder: flushing the folder makes it survive a power cut. A file system
// that cannot flush a folder (EINVAL) gives the durability it has.
bool FlushFolder(const std::filesystem::path& folder, std::string& error) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = fmt::format("cannot open the folder {} to flush it: {}", folder.string(), ErrnoText());
    return false;
  }
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  if (!ok) error = fmt::format("cannot flush the folder {}: {}", folder.string(), ErrnoText());
  ::close(fd);
  return ok;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void AtomicFile::FailNextWrite() {
  s_failNextWrite = true;
  Registry::Instance().AddStaticReset("AtomicFile.FailNextWrite", [] { s_failNextWrite = false; });
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                       std::optional<std::filesystem::perms> permissions) {
  std::error_code ec;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      error = fmt::format("cannot make the directory {}: {}", path.parent_path().string(), ec.message());
      return false;
    }
  }
  SweepLeftovers(path);
  // A name already taken (a leftover the sweep could not remove) moves on to the next counter.
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = TemporaryPath(path);
    // Owner-only until the wanted permissions are set, so the bytes are never more open than asked.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions ? 0600 : 0644);
    if (fd >= 0 || errno != EEXIST) break;
  }
  if (fd < 0) {
    error = fmt::format("cannot create {}: {}", temporary.string(), ErrnoText());
    return false;
  }
  bool ok = true;
  if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions & std::filesystem::perms::mask)) != 0) {
    ok = false;
    error = fmt::format("cannot set the permissions of {}: {}", temporary.string(), ErrnoText());
  } else if (std::exchange(s_failNextWrite, false)) {
    WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    ok = false;
    error = "the write was cut short (injected fault)";
  } else if (!WriteAll(fd, bytes)) {
    ok = false;
    error = "cannot write: " + ErrnoText();
  }
  // The rename below must never expose bytes that are not on the disk yet. fdatasync is enough: it
  // flushes the data and the size, all the rename needs.
  if (ok && ::fdatasync(fd) != 0) {
    ok = false;
    error = "cannot flush to the disk: " + ErrnoText();
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = "cannot close: " + ErrnoText();
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = fmt::format("cannot replace {}: {}", path.string(), ErrnoText());
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new file is in place; until the folder is on the disk a power cut may still bring back the old.
  return FlushFolder(path.parent_path(), error);
}

FileRead AtomicFile::Read(const std::filesystem::path& path, std::string& bytes, std::string& error,
                          std::size_t limit) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return FileRead::Missing;
  if (ec) {
    error = fmt::format("cannot read {}: {}", path.string(), ec.message());
    return FileRead::Failed;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = fmt::format("{} is a folder, not a file", path.string());
    return FileRead::Unfit;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    error = fmt::format("{} is not a regular file", path.string());
    return FileRead::Unfit;
  }
  std::string why;
  bool tooLarge = false;
  std::optional<std::string> text = ReadFileBounded(path, limit, why, &tooLarge);
  if (!text) {
    error = fmt::format("{} {}", path.string(), why);
    return tooLarge ? FileRead::Unfit : FileRead::Failed;
  }
  bytes = std::move(*text);
  return FileRead::Ok;
}

}  // namespace vg
