#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace vg {

class Object;

// The content's assets, declared in content/assets.json:
//
//   {"assets": [
//     {"path": "audio/Jump", "kind": "AudioClip", "length": 0.42},
//     {"path": "materials/Water", "kind": "Material", "shader": "Standard",
//      "properties": {"_Glossiness": 0.5, "_Color": {"color": [0, 0.4, 1, 1]},
//                     "_Offset": {"vector": [0, 0, 0, 0]}, "_MainTex": {"texture": "textures/Water"}}},
//     {"path": "textures/Water", "kind": "Texture2D", "width": 256, "height": 256},
//     {"path": "Localization", "kind": "TextAsset", "file": "localization.csv"},
//     {"path": "prefabs/Boss.prefab", "kind": "Prefab"}]}
//
// "path" is the name Resources::Load and {"asset": "path"} use; it is unique in the table. "kind" picks
// the loader its subsystem registered (AssetKinds); the other keys are the loader's. A prefab file under
// the content directory needs no entry: a path ending in ".prefab" that the table does not declare is
// read from that file. Asset paths are relative to the content directory; an absolute path or a ".."
// component is an error.
//
// The table is engine state: a new Engine starts with an empty one, so load it once the engine runs.
// Its assets are not part of any scene and outlive scene loads.
class AssetTable {
 public:
  // Replaces the table with the file's; the content directory becomes the file's folder. Every entry
  // is loaded at once; on an error (naming the file and the entry) the table is left as it was.
  // A table larger than 16 MiB (FileLimits::kAssetTable) is refused unread; so is a text asset (the
  // localization table among them) larger than 16 MiB (FileLimits::kTextAsset).
  static bool LoadFile(const std::filesystem::path& assetsJson, std::string& error);
  static bool Parse(std::string_view text, std::string_view fileName,
                    const std::filesystem::path& contentDirectory, std::string& error);

  // Where asset paths resolve; the working directory's "content" until a table is loaded or it is set.
  static const std::filesystem::path& contentDirectory();
  static void SetContentDirectory(std::filesystem::path directory);
  // The file under the content directory, or nullopt with an error for an empty or absolute path or
  // one with a ".." component.
  static std::optional<std::filesystem::path> ResolvePath(std::string_view path, std::string& error);

  // The asset at the path, loaded on first use (again after it was unloaded); a null Ref with an error
  // for an unknown path or a file that fails to load.
  static Ref<Object> Find(std::string_view path, std::string& error);
  // The path an asset of the table was loaded from; empty for any other object.
  static std::string PathOf(const Object* asset);

  // Frees the table's loaded assets that were never handed out (by Resources::Load or a reference in
  // a loaded scene or prefab), since only those are known to be unreferenced; they load again on use.
  // Returns how many were freed.
  static int UnloadUnused();
  // Empties the table (its assets are destroyed).
  static void Clear();
};

}  // namespace vg
