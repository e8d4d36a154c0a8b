#include "platform/core/SceneDocument.h"
#include "platform/core/Quoted.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AssetTable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/TextFile.h"
#include "platform/core/Transform.h"

namespace vg {

using nlohmann::json;

namespace {

struct FieldValue {
  const FieldInfo* field;
  const json* value;
};

struct ComponentSpec {
  const ClassInfo* info = nullptr;
  bool enabled = true;
  std::vector<FieldValue> fields;
};

struct ObjectSpec {
  int id = 0;
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position = Vector3::zero();
  Quaternion rotation = Quaternion::identity();
  const json* rotationJson = nullptr;
  Vector3 scale = Vector3::one();
  int parent = -1;  // index into the objects
  std::vector<ComponentSpec> components;
};

}  // namespace

struct SceneDocument::Data {
  std::string fileName;
  json document;
  std::vector<ObjectSpec> objects;
  std::unordered_map<int, int> indexOfId;
  std::unordered_map<std::string, Ref<Object>> assets;
  std::size_t roots = 0;
};

namespace {

const ClassInfo& GameObjectClass() { return Registry::ClassOf<GameObject>(); }
const ClassInfo& TransformClass() { return Registry::ClassOf<Transform>(); }

bool AcceptsClass(const TypeDesc& refType, const ClassInfo& info) {
  // Each answer costs a throw: remember them.
  static std::unordered_map<const TypeDesc*, std::unordered_map<const ClassInfo*, bool>> cache;
  auto& answers = cache[&refType];
  const auto found = answers.find(&info);
  if (found != answers.end()) return found->second;
  const bool accepts = refType.refAcceptsClass != nullptr && refType.refAcceptsClass(info);
  answers.emplace(&info, accepts);
  return accepts;
}

bool IsBehaviour(const ClassInfo& info) { return AcceptsClass(TypeOf<Ref<Behaviour>>(), info); }

// Reads and checks one document; the first error ends it.
class Reader final : public FieldCodec::References {
 public:
  Reader(SceneDocument::Data& data, std::string& error) : m_data(data), m_error(error) {}

  bool Read() {
    const json& root = m_data.document;
    if (!root.is_object()) return FileError("the file must be a JSON object with \"objects\"");
    for (const auto& [key, unused] : root.items()) {
      if (key != "objects") return FileError(fmt::format("unknown key {}", Quoted(key)));
    }
    const auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) return FileError("\"objects\" must be an array");
    m_data.objects.resize(objects->size());
    // Ids first: references and parents may name later objects.
    for (std::size_t i = 0; i < objects->size(); ++i) {
      if (!ReadId((*objects)[i], i)) return false;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
      if (!ReadObject((*objects)[i], m_data.objects[i])) return false;
    }
    if (!CheckParents()) return false;
    for (std::size_t i = 0; i < objects->size(); ++i) {
      if (!ReadFields((*objects)[i], m_data.objects[i])) return false;
    }
    return true;
  }

  bool Check(const TypeDesc& refType, const json& value, std::string& error) override {
    if (value.is_null()) return true;
    if (!value.is_object()) return Fail(error, "a reference is null, {\"ref\": id} or {\"asset\": \"path\"}");
    if (value.contains("asset")) return CheckAsset(refType, value, error);
    const auto id = value.find("ref");
    if (id == value.end()) return Fail(error, "a reference is null, {\"ref\": id} or {\"asset\": \"path\"}");
    for (const auto& [key, unused] : value.items()) {
      if (key != "ref" && key != "component" && key != "index") {
        return Fail(error, fmt::format("unknown key {} in a reference", Quoted(key)));
      }
    }
    const ObjectSpec* target = Target(*id);
    if (target == nullptr) return Fail(error, fmt::format("no object has the id {}", id->dump()));
    const auto component = value.find("component");
    if (component == value.end()) {
      if (value.contains("index")) return Fail(error, "\"index\" needs \"component\"");
      if (AcceptsClass(refType, GameObjectClass()) || AcceptsClass(refType, TransformClass())) return true;
      return Fail(error, fmt::format("object {} is not a component this field can hold", target->id));
    }
    if (!component->is_string()) return Fail(error, "\"component\" must be a type name");
    const std::string& typeName = component->get_ref<const std::string&>();
    int index = 0;
    if (const auto at = value.find("index"); at != value.end()) {
      if (!at->is_number_integer() || at->get<long long>() < 0 || at->get<long long>() > 1 << 20) {
        return Fail(error, "\"index\" must be a non-negative integer");
      }
      index = at->get<int>();
    }
    const ClassInfo* info = typeName == "Transform" ? &TransformClass() : Registry::Instance().Find(typeName);
    if (info == nullptr || !info->isComponent)
      return Fail(error, fmt::format("unknown component type {}", Quoted(typeName)));
    int count = info == &TransformClass() ? 1 : 0;
    for (const ComponentSpec& spec : target->components) count += spec.info == info ? 1 : 0;
    if (index >= count) {
      return Fail(error, fmt::format("object {} has no {} {}", target->id, typeName,
                                     index == 0 ? std::string() : fmt::format("at index {}", index)));
    }
    if (!AcceptsClass(refType, *info)) {
      return Fail(error, fmt::format("a {} cannot be held by this field", typeName));
    }
    return true;
  }

  Ref<Object> Resolve(const TypeDesc&, const json&) override { return {}; }
  json Describe(const Object*) override { return nullptr; }

 private:
  static bool Fail(std::string& error, std::string_view message) {
    error = fmt::format(": {}", message);
    return false;
  }

  bool FileError(std::string_view message) {
    m_error = fmt::format("{}: {}", m_data.fileName, message);
    return false;
  }

  bool ObjectError(const ObjectSpec& object, std::string_view field, std::string_view message) {
    m_error = fmt::format("{}: object {} {}, {}: {}", m_data.fileName, object.id, Quoted(object.name), field,
                          message);
    return false;
  }

  const ObjectSpec* Target(const json& id) const {
    if (!id.is_number_integer()) return nullptr;
    const long long value = id.get<long long>();
    if (value <= 0 || value > INT32_MAX) return nullptr;
    const auto found = m_data.indexOfId.find(static_cast<int>(value));
    return found == m_data.indexOfId.end() ? nullptr
                                           : &m_data.objects[static_cast<std::size_t>(found->second)];
  }

  bool CheckAsset(const TypeDesc& refType, const json& value, std::string& error) {
    if (value.size() != 1) return Fail(error, "an asset reference is {\"asset\": \"path\"} alone");
    const json& path = value["asset"];
    if (!path.is_string()) return Fail(error, "an asset path must be a string");
    const std::string& text = path.get_ref<const std::string&>();
    Ref<Object> asset;
    if (const auto known = m_data.assets.find(text); known != m_data.assets.end()) {
      asset = known->second;
    } else {
      std::string problem;
      asset = AssetTable::Find(text, problem);
      if (!asset) return Fail(error, problem);
      m_data.assets.emplace(text, asset);
    }
    if (!refType.refAccepts(asset.get())) {
      return Fail(error, fmt::format("the asset {} is a {}, which this field cannot hold", Quoted(text),
                                     asset->typeName()));
    }
    return true;
  }

  bool ReadId(const json& entry, std::size_t index) {
    if (!entry.is_object()) return FileError(fmt::format("objects[{}] must be a JSON object", index));
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_number_integer() || id->get<long long>() <= 0 ||
        id->get<long long>() > INT32_MAX) {
      return FileError(fmt::format("objects[{}], id: must be a positive integer", index));
    }
    ObjectSpec& spec = m_data.objects[index];
    spec.id = id->get<int>();
    if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) {
      spec.name = name->get<std::string>();
    }
    if (!m_data.indexOfId.emplace(spec.id, static_cast<int>(index)).second) {
      return ObjectError(spec, "id", fmt::format("the id {} is used twice", spec.id));
    }
    return true;
  }

  bool ReadVector(const ObjectSpec& spec, const json& transform, const char* key, Vector3& out) {
    const auto found = transform.find(key);
    if (found == transform.end()) return true;
    std::string problem;
    float f[3];
    if (FieldCodec::ReadFloats(*found, 3, f, problem)) out = Vector3(f[0], f[1], f[2]);
    if (!problem.empty()) {
      return ObjectError(
          spec, fmt::format("transform.{}{}", PlainOrQuoted(key), problem.substr(0, problem.find(':'))),
          problem.substr(problem.find(':') + 2));
    }
    return true;
  }

  bool ReadTransform(const json& transform, ObjectSpec& spec) {
    if (!transform.is_object()) return ObjectError(spec, "transform", "must be a JSON object");
    for (const auto& [key, value] : transform.items()) {
      if (key != "position" && key != "rotation" && key != "scale" && key != "parent") {
        return ObjectError(spec, "transform", fmt::format("unknown key {}", Quoted(key)));
      }
    }
    if (!ReadVector(spec, transform, "position", spec.position)) return false;
    if (!ReadVector(spec, transform, "scale", spec.scale)) return false;
    if (const auto rotation = transform.find("rotation"); rotation != transform.end()) {
      std::string problem;
      float q[4];
      if (rotation->is_array() && rotation->size() == 4) {
        if (!FieldCodec::ReadFloats(*rotation, 4, q, problem)) {
          return ObjectError(spec, "transform.rotation", problem.substr(problem.find(':') + 2));
        }
        spec.rotation = Quaternion(q[0], q[1], q[2], q[3]);
      } else if (!FieldCodec::ReadFloats(*rotation, 3, q, problem)) {
        return ObjectError(spec, "transform.rotation",
                           "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
      } else {
        spec.rotation = Quaternion::Euler(q[0], q[1], q[2]);
      }
      spec.rotationJson = &*rotation;
    }
    if (const auto parent = transform.find("parent"); parent != transform.end() && !parent->is_null()) {
      if (*parent == 0) return true;
      const ObjectSpec* target = Target(*parent);
      if (target == nullptr)
        return ObjectError(spec, "transform.parent", fmt::format("no object has the id {}", parent->dump()));
      if (target == &spec) return ObjectError(spec, "transform.parent", "an object cannot be its own parent");
      spec.parent = m_data.indexOfId.at(target->id);
    }
    return true;
  }

  bool ReadObject(const json& entry, ObjectSpec& spec) {
    for (const auto& [key, value] : entry.items()) {
      if (key == "id") continue;
      if (key == "name") {
        if (!value.is_string()) return ObjectError(spec, key, "expected a string");
      } else if (key == "tag") {
        if (!value.is_string()) return ObjectError(spec, key, "expected a string");
        spec.tag = value.get<std::string>();
      } else if (key == "layer") {
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 31) {
          return ObjectError(spec, key, "must be an integer from 0 to 31");
        }
        spec.layer = value.get<int>();
      } else if (key == "active") {
        if (!value.is_boolean()) return ObjectError(spec, key, "expected true or false");
        spec.active = value.get<bool>();
      } else if (key == "transform") {
        if (!ReadTransform(value, spec)) return false;
      } else if (key == "components") {
        if (!ReadComponents(value, spec)) return false;
      } else {
        return ObjectError(spec, PlainOrQuoted(key), "unknown key");
      }
    }
    return true;
  }

  bool ReadComponents(const json& list, ObjectSpec& spec) {
    if (!list.is_array()) return ObjectError(spec, "components", "must be an array");
    spec.components.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& entry = list[i];
      const std::string where = fmt::format("components[{}]", i);
      if (!entry.is_object()) return ObjectError(spec, where, "must be a JSON object");
      const auto type = entry.find("type");
      if (type == entry.end() || !type->is_string()) return ObjectError(spec, where, "needs a \"type\" name");
      const std::string& typeName = type->get_ref<const std::string&>();
      const ClassInfo* info = Registry::Instance().Find(typeName);
      if (info == nullptr || !info->isComponent) {
        return ObjectError(spec, where, fmt::format("unknown component type {}", Quoted(typeName)));
      }
      if (info == &TransformClass())
        return ObjectError(spec, where, "the Transform is given by \"transform\"");
      if (info->create == nullptr) {
        return ObjectError(spec, where, fmt::format("a {} cannot be made from a file", typeName));
      }
      ComponentSpec& component = spec.components[i];
      component.info = info;
      for (const auto& [key, value] : entry.items()) {
        if (key == "type" || key == "fields") continue;
        if (key != "enabled")
          return ObjectError(spec, fmt::format("{}.{}", typeName, PlainOrQuoted(key)), "unknown key");
        if (!IsBehaviour(*info))
          return ObjectError(spec, typeName + ".enabled", "this component cannot be disabled");
        if (!value.is_boolean()) return ObjectError(spec, typeName + ".enabled", "expected true or false");
        component.enabled = value.get<bool>();
      }
    }
    return true;
  }

  bool CheckParents() {
    // A chain of parents that comes back to where it started would never reach a root.
    const std::size_t count = m_data.objects.size();
    std::vector<std::uint8_t> state(count, 0);  // 0 unseen, 1 on the current chain, 2 reaches a root
    for (std::size_t start = 0; start < count; ++start) {
      std::size_t at = start;
      while (state[at] == 0) {
        state[at] = 1;
        const int parent = m_data.objects[at].parent;
        if (parent < 0) break;
        at = static_cast<std::size_t>(parent);
      }
      if (state[at] == 1 && m_data.objects[at].parent >= 0) {
        return ObjectError(m_data.objects[at], "transform.parent", "the parents form a cycle");
      }
      for (std::size_t i = start; state[i] == 1; i = static_cast<std::size_t>(m_data.objects[i].parent)) {
        state[i] = 2;
        if (m_data.objects[i].parent < 0) break;
      }
    }
    for (const ObjectSpec& spec : m_data.objects) m_data.roots += spec.parent < 0 ? 1 : 0;
    return true;
  }

  bool ReadFields(const json& entry, ObjectSpec& spec) {
    const auto components = entry.find("components");
    if (components == entry.end()) return true;
    for (std::size_t i = 0; i < components->size(); ++i) {
      const json& component = (*components)[i];
      ComponentSpec& target = spec.components[i];
      const auto fields = component.find("fields");
      if (fields == component.end()) continue;
      const std::string& typeName = target.info->name;
      if (!fields->is_object()) return ObjectError(spec, typeName + ".fields", "must be a JSON object");
      target.fields.reserve(fields->size());
      for (const auto& [key, value] : fields->items()) {
        const FieldInfo* field = target.info->FindField(key);
        if (field == nullptr) {
          return ObjectError(spec, fmt::format("{}.{}", typeName, PlainOrQuoted(key)),
                             fmt::format("{} has no such field", typeName));
        }
        std::string problem;
        if (!FieldCodec::Check(*field->type, value, *this, problem)) {
          const std::size_t colon = problem.find(": ");
          return ObjectError(spec,
                             fmt::format("{}.{}{}", typeName, PlainOrQuoted(key), problem.substr(0, colon)),
                             problem.substr(colon + 2));
        }
        target.fields.push_back(FieldValue{field, &value});
      }
    }
    return true;
  }

  SceneDocument::Data& m_data;
  std::string& m_error;
};

// Sets the fields of the created objects: references by id into what was made.
class Resolver final : public FieldCodec::References {
 public:
  Resolver(const SceneDocument::Data& data, const std::vector<GameObject*>& created)
      : m_data(data), m_created(created) {}

  bool Check(const TypeDesc&, const json&, std::string&) override { return true; }

  Ref<Object> Resolve(const TypeDesc& refType, const json& value) override {
    if (value.is_null()) return {};
    if (const auto asset = value.find("asset"); asset != value.end()) {
      const std::string& path = asset->get_ref<const std::string&>();
      if (const auto known = m_data.assets.find(path); known != m_data.assets.end() && known->second) {
        return known->second;
      }
      std::string unused;
      return AssetTable::Find(path, unused);  // unloaded since the read: load it again
    }
    GameObject& target = *m_created[static_cast<std::size_t>(m_data.indexOfId.at(value["ref"].get<int>()))];
    const auto component = value.find("component");
    if (component == value.end()) {
      if (refType.refAccepts(&target)) return Ref<Object>(&target);
      return Ref<Object>(&target.transform());
    }
    const std::string& typeName = component->get_ref<const std::string&>();
    int index = value.contains("index") ? value["index"].get<int>() : 0;
    for (Component* candidate : target.components()) {
      if (candidate->classInfo() != nullptr && candidate->classInfo()->name == typeName && index-- == 0) {
        return Ref<Object>(candidate);
      }
    }
    return {};
  }

  json Describe(const Object*) override { return nullptr; }

 private:
  const SceneDocument::Data& m_data;
  const std::vector<GameObject*>& m_created;
};

}  // namespace

std::optional<SceneDocument> SceneDocument::ReadFile(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadFileBoundedNamed(file, FileLimits::kSceneFile, error);
  if (!text) return std::nullopt;
  return Parse(*text, file.string(), error);
}

std::optional<SceneDocument> SceneDocument::Parse(std::string_view text, std::string_view fileName,
                                                  std::string& error) {
  auto data = std::make_shared<Data>();
  data->fileName = std::string(fileName);
  try {
    data->document = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
    const std::string_view what = e.what();
    const auto tail = what.find("] ");
    error = fmt::format("{}: malformed JSON: {}", fileName,
                        tail == std::string_view::npos ? what : what.substr(tail + 2));
    return std::nullopt;
  }
  Reader reader(*data, error);
  if (!reader.Read()) return std::nullopt;
  error.clear();
  return SceneDocument(std::move(data));
}

std::vector<Ref<GameObject>> SceneDocument::Instantiate() const {
  const Data& data = *m_data;
  Engine& engine = Engine::current();
  engine.SuppressWake();
  std::vector<GameObject*> created;
  created.reserve(data.objects.size());
  std::vector<Ref<GameObject>> roots;
  roots.reserve(data.roots);
  for (const ObjectSpec& spec : data.objects) {
    GameObject& object = *GameObject::Create(spec.name);
    object.SetTag(spec.tag);
    object.SetLayer(spec.layer);
    created.push_back(&object);
  }
  for (std::size_t i = 0; i < data.objects.size(); ++i) {
    const ObjectSpec& spec = data.objects[i];
    Transform& transform = created[i]->transform();
    if (spec.parent >= 0) {
      transform.SetParent(&created[static_cast<std::size_t>(spec.parent)]->transform(), false);
    } else {
      roots.emplace_back(created[i]);
    }
    transform.SetLocalPosition(spec.position);
    transform.SetLocalRotation(spec.rotation);
    transform.SetLocalScale(spec.scale);
    for (const ComponentSpec& component : spec.components) {
      Ref<Component> made = created[i]->AddComponent(component.info->name);
      if (auto* behaviour = dynamic_cast<Behaviour*>(made.get())) behaviour->SetEnabled(component.enabled);
    }
  }
  Resolver resolver(data, created);
  for (std::size_t i = 0; i < data.objects.size(); ++i) {
    const ObjectSpec& spec = data.objects[i];
    // The Transform is the first component; the file's components follow in order.
    const std::vector<Component*>& components = created[i]->components();
    for (std::size_t c = 0; c < spec.components.size(); ++c) {
      Object* component = components[c + 1];
      for (const FieldValue& field : spec.components[c].fields) {
        FieldCodec::Read(*field.field->type, *field.value, field.field->address(component), resolver);
      }
    }
  }
  for (std::size_t i = 0; i < data.objects.size(); ++i) {
    if (!data.objects[i].active) created[i]->SetActive(false);
  }
  engine.ResumeWake();
  if (!engine.wakeSuppressed()) Lifecycle::WakeScene(engine);
  return roots;
}

namespace {

// References of a live hierarchy, as ids of the captured objects or asset paths.
class Describer final : public FieldCodec::References {
 public:
  explicit Describer(const std::unordered_map<const GameObject*, int>& ids) : m_ids(ids) {}
  bool Check(const TypeDesc&, const json&, std::string&) override { return true; }
  Ref<Object> Resolve(const TypeDesc&, const json&) override { return {}; }

  json Describe(const Object* object) override {
    if (object == nullptr) return nullptr;
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) {
      const auto id = m_ids.find(gameObject);
      if (id != m_ids.end()) return json{{"ref", id->second}};
    } else if (const auto* component = dynamic_cast<const Component*>(object)) {
      const auto id = m_ids.find(&component->gameObject());
      if (id != m_ids.end()) {
        json ref{{"ref", id->second}, {"component", std::string(component->typeName())}};
        int index = 0;
        for (const Component* other : component->gameObject().components()) {
          if (other == component) break;
          index += other->classInfo() == component->classInfo() ? 1 : 0;
        }
        if (index > 0) ref["index"] = index;
        return ref;
      }
    }
    const std::string path = AssetTable::PathOf(object);
    return path.empty() ? json(nullptr) : json{{"asset", path}};
  }

 private:
  const std::unordered_map<const GameObject*, int>& m_ids;
};

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) {
    if (child->alive()) CollectTree(child->gameObject(), out);
  }
}

json VectorJson(const Vector3& v) {
  return json::array({FieldCodec::WriteFloat(v.x), FieldCodec::WriteFloat(v.y), FieldCodec::WriteFloat(v.z)});
}

json RotationJson(const Quaternion& rotation) {
  const Vector3 euler = rotation.eulerAngles();
  const Quaternion back = Quaternion::Euler(euler);
  if (back.x == rotation.x && back.y == rotation.y && back.z == rotation.z && back.w == rotation.w) {
    return VectorJson(euler);
  }
  return json::array({FieldCodec::WriteFloat(rotation.x), FieldCodec::WriteFloat(rotation.y),
                      FieldCodec::WriteFloat(rotation.z), FieldCodec::WriteFloat(rotation.w)});
}

}  // namespace

SceneDocument SceneDocument::Capture(const std::vector<Ref<GameObject>>& roots) {
  std::vector<GameObject*> objects;
  for (const Ref<GameObject>& root : roots) {
    if (GameObject* object = root.get()) CollectTree(*object, objects);
  }
  std::unordered_map<const GameObject*, int> ids;
  for (std::size_t i = 0; i < objects.size(); ++i) ids.emplace(objects[i], static_cast<int>(i + 1));
  Describer describer(ids);
  json list = json::array();
  for (GameObject* object : objects) {
    const Transform& t = object->transform();
    json transform{{"position", VectorJson(t.localPosition())},
                   {"rotation", RotationJson(t.localRotation())},
                   {"scale", VectorJson(t.localScale())}};
    if (const Transform* parent = t.parentPointer(); parent != nullptr && ids.count(&parent->gameObject())) {
      transform["parent"] = ids.at(&parent->gameObject());
    }
    json components = json::array();
    for (Component* component : object->components()) {
      const ClassInfo* info = component->classInfo();
      if (component == &t || info == nullptr || info->create == nullptr) continue;
      json entry{{"type", info->name}};
      if (const auto* behaviour = dynamic_cast<const Behaviour*>(component);
          behaviour && !behaviour->enabled()) {
        entry["enabled"] = false;
      }
      json fields = json::object();
      for (const FieldInfo& field : info->fields) {
        fields[field.name] =
            FieldCodec::Write(*field.type, field.address(static_cast<Object*>(component)), describer);
      }
      if (!fields.empty()) entry["fields"] = std::move(fields);
      components.push_back(std::move(entry));
    }
    list.push_back(json{{"id", ids.at(object)},
                        {"name", object->name()},
                        {"tag", object->tag()},
                        {"layer", object->layer()},
                        {"active", object->activeSelf()},
                        {"transform", std::move(transform)},
                        {"components", std::move(components)}});
  }
  auto data = std::make_shared<Data>();
  data->fileName = "(captured)";
  data->document = json{{"objects", std::move(list)}};
  std::string error;
  Reader reader(*data, error);
  if (!reader.Read()) throw std::logic_error("a captured hierarchy does not read back: " + error);
  return SceneDocument(std::move(data));
}

std::string SceneDocument::Write() const {
  json list = json::array();
  for (const ObjectSpec& spec : m_data->objects) {
    json transform{
        {"position", VectorJson(spec.position)},
        {"rotation", spec.rotationJson != nullptr ? *spec.rotationJson : VectorJson(Vector3::zero())},
        {"scale", VectorJson(spec.scale)}};
    if (spec.parent >= 0) transform["parent"] = m_data->objects[static_cast<std::size_t>(spec.parent)].id;
    json components = json::array();
    for (const ComponentSpec& component : spec.components) {
      json entry{{"type", component.info->name}};
      if (!component.enabled) entry["enabled"] = false;
      json fields = json::object();
      for (const FieldValue& field : component.fields) fields[field.field->name] = *field.value;
      if (!fields.empty()) entry["fields"] = std::move(fields);
      components.push_back(std::move(entry));
    }
    list.push_back(json{{"id", spec.id},
                        {"name", spec.name},
                        {"tag", spec.tag},
                        {"layer", spec.layer},
                        {"active", spec.active},
                        {"transform", std::move(transform)},
                        {"components", std::move(components)}});
  }
  return json{{"objects", std::move(list)}}.dump(2) + "\n";
}

const std::string& SceneDocument::fileName() const { return m_data->fileName; }
std::size_t SceneDocument::objectCount() const { return m_data->objects.size(); }
std::size_t SceneDocument::rootCount() const { return m_data->roots; }

}  // namespace vg
