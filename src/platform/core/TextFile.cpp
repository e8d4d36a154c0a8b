#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/core/Quoted.h"

namespace vg {

std::string TooLargeText(std::size_t limit) {
  const std::string size = limit % FileLimits::kMiB == 0   ? fmt::format("{} MiB", limit / FileLimits::kMiB)
                           : limit % FileLimits::kKiB == 0 ? fmt::format("{} KiB", limit / FileLimits::kKiB)
                                                           : fmt::format("{} bytes", limit);
  return fmt::format("larger than {}, the most it may hold", size);
}

std::optional<std::string> ReadFileBounded(const std::filesystem::path& file, std::size_t limit,
                                           std::string& error, bool* tooLarge) {
  if (tooLarge != nullptr) *tooLarge = false;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "cannot be read: there is no such file";
    return std::nullopt;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = "cannot be read: it is a folder, not a file";
    return std::nullopt;
  }
  // Non-blocking open, so a pipe with no writer cannot hang us; regular reads then block as usual.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = fmt::format("cannot be read: {}", std::strerror(errno));
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string bytes;
  // One byte past the limit tells a file of exactly `limit` bytes from a larger one.
  const std::size_t most = limit + 1;
  char buffer[64 * 1024];
  while (bytes.size() < most) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, most - bytes.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      error = fmt::format("cannot be read: {}", std::strerror(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (bytes.size() > limit) {
    if (tooLarge != nullptr) *tooLarge = true;
    error = "cannot be read: it is " + TooLargeText(limit);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ReadFileBoundedNamed(const std::filesystem::path& file, std::size_t limit,
                                                std::string& error) {
  std::string why;
  std::optional<std::string> text = ReadFileBounded(file, limit, why);
  if (!text) error = fmt::format("{}: {}", PathForMessage(file.string()), why);
  return text;
}

}  // namespace vg
