#pragma once

#include <filesystem>

namespace vg {

// Where preferences and save files live: $VELLUMGATE_DATA, else $XDG_DATA_HOME/vellumgate, else
// ~/.local/share/vellumgate. The directory itself is made when something is first written to it.
class DataDirectory {
 public:
  static std::filesystem::path Resolve();
};

}  // namespace vg
