#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct BuildListEntry {
  int buildIndex = 0;
  std::string name;
  std::filesystem::path file;  // resolved against the build list's folder
};

// The build list (content/build.json): which scene file each build index loads and which scene a run
// starts in.
//
//   { "startScene": "Title",
//     "scenes": [ { "buildIndex": 0, "name": "Title", "file": "scenes/title.json" }, ... ] }
//
// Build indices are 0-25, each at most once; names are unique; a scene file is a relative path that
// stays inside the build list's folder.
class BuildList {
 public:
  static constexpr int kMaxBuildIndex = 25;

  // A file larger than 1 MiB (FileLimits::kBuildList) is refused unread.
  static std::optional<BuildList> ReadFile(const std::filesystem::path& file, std::string& error);
  // fileName names the file in errors; scene files resolve against folder.
  static std::optional<BuildList> Parse(std::string_view text, std::string_view fileName,
                                        const std::filesystem::path& folder, std::string& error);

  // In build-index order.
  const std::vector<BuildListEntry>& scenes() const { return m_scenes; }
  const BuildListEntry* Find(int buildIndex) const;
  int startScene() const { return m_startScene; }

 private:
  std::vector<BuildListEntry> m_scenes;
  int m_startScene = 0;
};

}  // namespace vg
