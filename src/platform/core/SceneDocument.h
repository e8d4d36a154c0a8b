#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace vg {

class GameObject;

// A scene or prefab file, read and checked against the registry and the asset table. The form:
//
//   {"objects": [
//     {"id": 1, "name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//      "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1], "parent": 0},
//      "components": [{"type": "Lever", "enabled": true, "fields": {"target": {"ref": 2}}}]}]}
//
// Ids are positive and unique in the file; "parent" names an earlier or later object's id (absent or 0:
// a root); children keep the file's order. "rotation" is Euler angles in degrees, or a quaternion
// [x, y, z, w] (written so when the angles would not give back the same rotation). A reference is {"ref": id}
// (the object, or its Transform for a Transform field),
// {"ref": id, "component": "Type"} (the first component of that type on it; "index": n for a later
// one), {"asset": "path"} (an
// asset-table entry or a prefab file under the content directory) or null. Every key but "id" may be
// left out and then has its default. The first error stops the read; nothing is created for a file
// that has one.
class SceneDocument {
 public:
  // Parses and checks everything against the registry and the asset table; on failure returns
  // nullopt and sets error to one line naming the file, the object and the field.
  // Scenes and prefabs: a file larger than 16 MiB (FileLimits::kSceneFile) is refused unread.
  static std::optional<SceneDocument> ReadFile(const std::filesystem::path& file, std::string& error);
  static std::optional<SceneDocument> Parse(std::string_view text, std::string_view fileName,
                                            std::string& error);
  // Creates every object in the running engine (call it inside an Engine scene builder; objects wake
  // together when the builder returns). Cannot fail once parsed. Returns the roots in file order.
  std::vector<Ref<GameObject>> Instantiate() const;
  // Writes the document (or, via Capture, a live scene) as the same JSON form.
  std::string Write() const;
  static SceneDocument Capture(const std::vector<Ref<GameObject>>& roots);

  const std::string& fileName() const;
  std::size_t objectCount() const;
  std::size_t rootCount() const;

  struct Data;

 private:
  explicit SceneDocument(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
  std::shared_ptr<const Data> m_data;
};

}  // namespace vg
