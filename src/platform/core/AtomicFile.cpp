#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Registry.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

bool s_failNextWrite = false;

std::string ErrnoText() { return std::strerror(errno); }

// Unique within the process and across processes, so two writers never share a temporary file.
std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  return path.string() + fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), ++counter);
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

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      error = fmt::format("cannot make the directory {}: {}", path.parent_path().string(), ec.message());
      return false;
    }
  }
  const std::filesystem::path temporary = TemporaryPath(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("cannot create {}: {}", temporary.string(), ErrnoText());
    return false;
  }
  bool ok = true;
  if (std::exchange(s_failNextWrite, false)) {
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
  // No fsync of the directory: after a crash the rename may be lost, which leaves the previous whole
  // file, never a damaged one.
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = fmt::format("cannot replace {}: {}", path.string(), ErrnoText());
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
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
    return FileRead::Failed;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    error = fmt::format("{} is not a regular file", path.string());
    return FileRead::Failed;
  }
  std::string why;
  std::optional<std::string> text = ReadFileBounded(path, limit, why);
  if (!text) {
    error = fmt::format("{} {}", path.string(), why);
    return FileRead::Failed;
  }
  bytes = std::move(*text);
  return FileRead::Ok;
}

}  // namespace vg
