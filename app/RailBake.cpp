#include "RailBake.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "RegisterAppComponents.h"
#include "RegisterGame.h"
#include "SceneFileLines.h"
#include "ScratchFolder.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Application.h"
#include "platform/core/AssetTable.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Core.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LayerNamesFile.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/TextFile.h"

namespace vg::app {
namespace {

using Json = nlohmann::ordered_json;

// What a rebuild writes, by component type; nothing else of a rail object is touched.
struct BakedFields {
  std::string_view type;
  std::vector<std::string_view> fields;
};
const BakedFields kBaked[] = {
    {"CameraRailPath",
     {"dataVersion", "totalArcLength", "storedArcLengths", "storedCumulativeLengths", "storedPoints",
      "storedParameters", "storedPointResolution", "storedValueCount", "storedDirections"}},
    {"CameraRailControlPoint", {"pointName", "fullName", "index", "percentage", "curvePercentage"}},
};
constexpr int kSettleRebuilds = 10;

int Fail(std::string_view message) {
  fmt::print(stderr, "vellumgate: {}\n", message);
  return 2;
}

// The baked fields hold no references.
class NoReferences final : public FieldCodec::References {
 public:
  bool Check(const TypeDesc&, const nlohmann::json&, std::string&) override { return false; }
  Ref<Object> Resolve(const TypeDesc&, const nlohmann::json&) override { return {}; }
  nlohmann::json Describe(const Object*) override { return nullptr; }
};

const BakedFields* BakedOf(std::string_view type) {
  for (const BakedFields& baked : kBaked) {
    if (baked.type == type) return &baked;
  }
  return nullptr;
}

// Equal up to the last bits of a float, which compilers may round differently.
bool SameValue(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>();
    const double y = b.get<double>();
    return std::fabs(x - y) <= 1e-5 * std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)));
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!SameValue(a[i], b[i])) return false;
    }
    return true;
  }
  return a == b;
}

Json Baked(const Component& component, const BakedFields& baked) {
  NoReferences refs;
  Json out = Json::object();
  for (const FieldInfo& field : component.classInfo()->fields) {
    for (std::string_view name : baked.fields) {
      if (field.name != name) continue;
      const nlohmann::json value = FieldCodec::Write(
          *field.type, field.address(const_cast<Object*>(static_cast<const Object*>(&component))), refs);
      out[field.name] = Json::parse(value.dump());
    }
  }
  return out;
}

// The live objects under these roots in file order: the document creates them in that order, so
// instance ids follow it. Roots destroyed meanwhile are left out.
std::vector<Ref<GameObject>> FileOrder(const std::vector<Ref<GameObject>>& roots) {
  std::vector<Ref<GameObject>> all;
  std::vector<GameObject*> pending;
  for (const Ref<GameObject>& root : roots) {
    if (root) pending.push_back(root.get());
  }
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    all.emplace_back(object);
    for (Transform* child : object->transform().children()) pending.push_back(&child->gameObject());
  }
  std::sort(all.begin(), all.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return all;
}

// The file's objects as they were made, before any woke.
struct MadeObject {
  Ref<GameObject> object;
  std::string name;
};

// Empty when the woken scene still holds exactly the objects made from the file, under their names;
// else why not. Waking may make, destroy or rename objects, and the write-back goes by position.
std::string Mismatch(const std::vector<MadeObject>& made, const std::vector<Ref<GameObject>>& woken,
                     std::size_t fileObjects) {
  if (made.size() != fileObjects || woken.size() != fileObjects) {
    return fmt::format("{} objects woke where the file has {}", woken.size(), fileObjects);
  }
  for (std::size_t i = 0; i < fileObjects; ++i) {
    if (woken[i] != made[i].object) return fmt::format("object {} ({}) went away", i, made[i].name);
    if (woken[i]->name() != made[i].name) {
      return fmt::format("object {} ({}) woke as {}", i, made[i].name, woken[i]->name());
    }
  }
  return {};
}

// A rebuild again until nothing changes: each rebuild takes its resolution from the last length.
bool Settle(CameraRailPath& rail) {
  const BakedFields& baked = *BakedOf("CameraRailPath");
  Json last = Baked(rail, baked);
  for (int i = 0; i < kSettleRebuilds; ++i) {
    rail.RecalculateStoredValues();
    Json now = Baked(rail, baked);
    if (now == last) return true;
    last = std::move(now);
  }
  return false;
}

// Where a bake writes: the file itself when the name is a link, so the link stays one, and with the
// file's own permissions. Only a regular file is written over.
struct WriteTarget {
  std::filesystem::path file;
  std::filesystem::perms permissions = std::filesystem::perms::none;
};

std::optional<WriteTarget> TargetOf(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  WriteTarget target;
  target.file = std::filesystem::canonical(file, ec);
  const std::filesystem::file_status status =
      ec ? std::filesystem::file_status() : std::filesystem::status(target.file, ec);
  if (ec) {
    error = fmt::format("{}: {}; nothing written", file.string(), ec.message());
    return std::nullopt;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    error = fmt::format("{}: not a regular file; nothing written", file.string());
    return std::nullopt;
  }
  target.permissions = status.permissions();
  return target;
}

// A component whose baked fields go back into the file: its object's and its entry's place there.
struct BakedComponent {
  std::size_t object;
  std::size_t entry;
  Component* component;
  const BakedFields* baked;
};

// How a check names a baked component: the rail, or a control point by its place among the object's.
std::string Describe(const Component& component, const GameObject& object) {
  if (dynamic_cast<const CameraRailPath*>(&component) != nullptr) {
    return fmt::format("the rail on {}", object.name());
  }
  int place = 0;
  for (const Component* other : object.components()) {
    if (other == &component) break;
    place += other->typeName() == component.typeName() ? 1 : 0;
  }
  return fmt::format("control point {} on {}", place, object.name());
}

int BakeRailsOrThrow(const RailBakeOptions& options) {
  RegisterGame(Registry::Instance());
  RegisterAppComponents(Registry::Instance());
  const std::string fileName = options.sceneFile.string();
  std::string error;
  const std::optional<std::string> read =
      ReadFileBoundedNamed(options.sceneFile, FileLimits::kSceneFile, error);
  if (!read) return Fail(error);
  const std::string& text = *read;
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("objects") ||
      !document["objects"].is_array()) {
    return Fail(fmt::format("{}: not a scene file", fileName));
  }
  std::optional<WriteTarget> target;
  if (!options.check && !(target = TargetOf(options.sceneFile, error))) return Fail(error);

  ScratchFolder scratch;
  if (!scratch.Make(error)) return Fail(error);
  EngineOptions engineOptions;
  engineOptions.dataDirectory = scratch.path();
  Engine engine(engineOptions);
  Debug::SetPrintToStderr(false);
  if (!AssetTable::LoadFile(options.contentDirectory / "assets.json", error)) return Fail(error);
  if (!LayerNamesFile::Load(options.contentDirectory / "layers.json", error)) return Fail(error);
  // The bytes read above, so that the objects and the lines written back come from one version.
  const std::optional<SceneDocument> scene = SceneDocument::Parse(text, fileName, error);
  if (!scene) return Fail(error);
  // The rails' own complaints still show; the rest of the scene waking in edit mode is not the point.
  const int logToken = Application::logMessageReceived().Add([](LogLevel level, std::string_view message) {
    if (level >= LogLevel::Warning && message.substr(0, 10) == "CameraRail") {
      fmt::print(stderr, "vellumgate: {}\n", message);
    }
  });

  // Outside play mode each rail's enable step checks its version and rebuilds its tables.
  Application::SetIsPlaying(false);
  std::vector<Ref<GameObject>> roots;
  std::vector<MadeObject> made;
  engine.RegisterSceneBuilder(
      0,
      [&] {
        roots = scene->Instantiate();
        for (const Ref<GameObject>& object : FileOrder(roots)) made.push_back({object, object->name()});
      },
      "bake");
  if (!engine.LoadSceneNow(0)) return Fail(fmt::format("{}: the scene does not load", fileName));

  const Json& objects = document["objects"];
  const std::vector<Ref<GameObject>> live = FileOrder(roots);
  if (const std::string why = Mismatch(made, live, objects.size()); !why.empty()) {
    return Fail(fmt::format("{}: the scene changed as it woke ({}); nothing written", fileName, why));
  }
  // Waking objects may have added or removed components: write only where the file and the scene agree.
  std::vector<BakedComponent> bakedComponents;
  for (std::size_t i = 0; i < live.size(); ++i) {
    const Json& written = objects[i];
    if (!written.contains("components")) continue;
    const std::vector<Component*>& components = live[i]->components();
    for (std::size_t c = 0; c < written["components"].size() && c + 1 < components.size(); ++c) {
      Component& component = *components[c + 1];
      const BakedFields* baked = BakedOf(component.typeName());
      if (baked == nullptr) continue;
      const Json& type = written["components"][c]["type"];
      if (!type.is_string() || type.get<std::string>() != component.typeName()) {
        return Fail(
            fmt::format("{}: object {} does not match its file entry after the scene woke; nothing written",
                        fileName, live[i]->name()));
      }
      bakedComponents.push_back({i, c, &component, baked});
    }
  }
  int railCount = 0;
  for (const BakedComponent& found : bakedComponents) {
    auto* rail = dynamic_cast<CameraRailPath*>(found.component);
    if (rail == nullptr) continue;
    ++railCount;
    // An inactive object or a disabled rail had no enable step: it gets the editor's one here.
    if (!rail->isActiveAndEnabled()) {
      rail->CheckVersion();
      rail->RecalculateStoredValues();
    }
    if (!options.check && !Settle(*rail)) {
      fmt::print(stderr,
                 "vellumgate: {}: the rail on {} does not settle after {} rebuilds; written as it is\n",
                 fileName, live[found.object]->name(), kSettleRebuilds);
    }
  }
  // Compared once every rail is rebuilt: a control point's values come from the rail it belongs to.
  Json after = document;
  std::vector<bool> changed(objects.size(), false);
  int differing = 0;
  for (const BakedComponent& found : bakedComponents) {
    const Component& component = *found.component;
    const Json values = Baked(component, *found.baked);
    Json& entry = after["objects"][found.object]["components"][found.entry];
    Json fields = entry.contains("fields") ? entry["fields"] : Json::object();
    for (const auto& [name, value] : values.items()) {
      if (fields.contains(name) && SameValue(fields[name], value)) continue;
      if (options.check) {
        fmt::print(stderr, "vellumgate: {}: {} stores {} other than a rebuild gives\n", fileName,
                   Describe(component, *live[found.object]), name);
      }
      ++differing;
      fields[name] = value;
      changed[found.object] = true;
    }
    // Reflected order, as the editor writes its fields.
    Json ordered = Json::object();
    for (const FieldInfo& field : component.classInfo()->fields) {
      if (fields.contains(field.name)) ordered[field.name] = fields[field.name];
    }
    entry["fields"] = std::move(ordered);
  }
  Application::logMessageReceived().RemoveToken(logToken);
  engine.Quit();
  const std::string rails = fmt::format("{} rail{}", railCount, railCount == 1 ? "" : "s");
  if (options.check) {
    if (differing > 0) return 1;
    fmt::print("{}: {} {} a rebuild\n", fileName, rails, railCount == 1 ? "matches" : "match");
    return 0;
  }
  if (!AtomicFile::Write(target->file, RewrittenSceneFile(text, document, after, changed), error,
                         target->permissions))
    return Fail(error);
  fmt::print("{}: {} baked\n", fileName, rails);
  return 0;
}

}  // namespace

int BakeRails(const RailBakeOptions& options) {
  // Anything unforeseen is a failure to bake (2), never a rail that differs (1).
  try {
    return BakeRailsOrThrow(options);
  } catch (const std::exception& e) {
    return Fail(fmt::format("{}: {}", options.sceneFile.string(), e.what()));
  }
}

}  // namespace vg::app
