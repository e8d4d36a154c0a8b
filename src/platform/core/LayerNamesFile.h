#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vg {

// The project's layer names (layers.json): {"layers": [{"layer": 8, "name": "Player"}, ...]}. The
// built-in names of layers 0, 1, 2, 4 and 5 stay; the file names the others. Without a file only the
// built-in names are known. Nothing changes when the file is wrong: the error names the file, the entry
// and the key.
class LayerNamesFile {
 public:
  static bool Load(const std::filesystem::path& file, std::string& error);
  static bool Parse(std::string_view text, std::string_view fileName, std::string& error);
};

}  // namespace vg
