#include "ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace vg::app {

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

bool ScratchFolder::Make(std::string& error) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vellumgate-bake-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = fmt::format("cannot make a scratch folder {}: {}", pattern, std::strerror(errno));
    return false;
  }
  m_path = pattern;
  return true;
}

}  // namespace vg::app
