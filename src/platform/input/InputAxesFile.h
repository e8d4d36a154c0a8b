#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vg::input {

// The content's named input axes (axes.json). The file replaces the whole axis table; without a file
// the built-in axes stay. Nothing changes when the file is wrong: the error names the file, the entry
// and the key.
class InputAxesFile {
 public:
  static bool Load(const std::filesystem::path& file, std::string& error);
  static bool Parse(std::string_view text, std::string_view fileName, std::string& error);
};

}  // namespace vg::input
