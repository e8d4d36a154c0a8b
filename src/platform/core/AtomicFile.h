#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

// Unfit: the file itself is no good (not a regular file, or over the limit): reading it again cannot
// help. Failed: the read went wrong (I/O error, permission, no file handle left) on a file that may
// well be sound.
enum class FileRead { Ok, Missing, Unfit, Failed };

// Whole-file reads and writes for the files a player must not lose (preferences, save files). A write
// goes to a temporary file in the same directory, is flushed to the disk and then renamed over the
// target, so the target holds either the old bytes or the new ones, never a mix; then the folder is
// flushed too, so a write reported as done survives a power cut. The first write of each extension
// into a folder in a run removes the temporary files ("<file>.tmp-<pid>-<n>", <file> with the written file's
// extension) that killed runs left there, our own pid's included (pid reuse); files of any other name, and
// those of a writer still running in another process, are never touched.
class AtomicFile {
 public:
  // Makes the parent directories when missing. On failure the previous file is untouched and
  // `error` says why. The new file gets `permissions` exactly when given (a rewrite keeps a private
  // file private), else 0644 less the umask.
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                    std::optional<std::filesystem::perms> permissions = std::nullopt);
  // A file larger than `limit` bytes (FileLimits) is Unfit without being read whole; so is a folder or
  // anything else that is not a regular file.
  static FileRead Read(const std::filesystem::path& path, std::string& bytes, std::string& error,
                       std::size_t limit);

  // For tests: the next write stops half way, as a full disk or a crash would, and fails.
  static void FailNextWrite();
};

}  // namespace vg
