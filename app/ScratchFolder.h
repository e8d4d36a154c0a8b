#pragma once

#include <filesystem>
#include <string>

namespace vg::app {

// A fresh data folder for one run, removed afterwards with all it holds, so that baking touches no
// player's preferences. Made by mkdtemp, so no other user can have put a folder or a link at its name
// beforehand.
class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // `vellumgate-bake-XXXXXX` in the temporary folder. A temporary folder that is not a folder throws
  // (std::filesystem::filesystem_error).
  bool Make(std::string& error);
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace vg::app
