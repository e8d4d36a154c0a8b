#include "platform/core/ObjectCloner.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/ScriptError.h"
#include "platform/core/Transform.h"

namespace vg {

GameObject& ObjectCloner::CloneObject(GameObject& original, Transform* parent) {
  GameObject& copy = *GameObject::Create(original.name());
  copy.m_tag = original.m_tag;
  copy.m_layer = original.m_layer;
  copy.m_activeSelf = original.m_activeSelf;
  copy.m_activeInHierarchy =
      copy.m_activeSelf && (parent == nullptr || parent->gameObject().m_activeInHierarchy);
  Transform& t = copy.transform();
  const Transform& source = original.transform();
  t.m_localPosition = source.m_localPosition;
  t.m_localRotation = source.m_localRotation;
  t.m_localScale = source.m_localScale;
  if (parent != nullptr) t.Relink(parent);
  m_copies[&original] = &copy;
  m_copies[&source] = &t;
  for (Component* component : original.m_components) {
    if (component == &source) continue;
    const ClassInfo* info = component->classInfo();
    if (info == nullptr || info->create == nullptr) {
      Debug::LogWarning(fmt::format("A {} cannot be copied; the copy of '{}' goes without it",
                                    component->typeName(), original.name()));
      continue;
    }
    Component* componentCopy = copy.Attach(info->create(), *info);
    if (auto* behaviour = dynamic_cast<Behaviour*>(componentCopy)) {
      behaviour->m_enabled = static_cast<const Behaviour*>(component)->m_enabled;
    }
    m_copies[component] = componentCopy;
  }
  for (Transform* child : source.m_children) {
    if (child->alive()) CloneObject(child->gameObject(), &t);
  }
  return copy;
}

Object* ObjectCloner::CopyOf(const Object* original) const {
  auto found = m_copies.find(original);
  return found == m_copies.end() ? nullptr : found->second;
}

void ObjectCloner::CopyFields() {
  for (const auto& [original, copy] : m_copies) {
    const ClassInfo* info = original->classInfo();
    if (info == nullptr || dynamic_cast<const Component*>(original) == nullptr) continue;
    void* from = const_cast<Object*>(original);
    void* to = copy;
    for (const FieldInfo& field : info->fields) {
      field.type->copy(field.address(to), field.address(from));
      ForEachRef(*field.type, field.address(to), [this](const TypeDesc& type, void* ref) {
        if (Object* inside = CopyOf(type.refGet(ref).get())) type.refSet(ref, Ref<Object>(inside));
      });
    }
  }
}

GameObject& ObjectCloner::CloneTree(GameObject& original) {
  Engine& engine = Engine::current();
  engine.SuppressWake();
  GameObject* root = nullptr;
  try {
    root = &CloneObject(original, nullptr);
    CopyFields();
  } catch (...) {
    engine.ResumeWake();
    throw;
  }
  engine.ResumeWake();
  root->SetName(original.name() + "(Clone)");
  return *root;
}

namespace detail {

void ThrowNullOriginal() { throw ScriptError("The object to instantiate is null or destroyed"); }

}  // namespace detail

Object* Object::InstantiateImpl(Object& original, const Vector3* position, const Quaternion* rotation,
                                Transform* parent, bool worldSpace) {
  GameObject* source = dynamic_cast<GameObject*>(&original);
  if (auto* component = dynamic_cast<Component*>(&original)) source = &component->gameObject();
  if (source == nullptr) {
    Object* copy = original.CloneAsset();
    if (copy == nullptr) throw ScriptError(fmt::format("A {} cannot be instantiated", original.typeName()));
    if (copy->m_class == nullptr) copy->m_class = original.m_class;
    copy->SetName(original.name() + "(Clone)");
    Engine::current().AdoptAsset(*copy);
    return copy;
  }
  const Transform& sourceTransform = source->transform();
  const Vector3 sourcePosition = sourceTransform.position();
  const Quaternion sourceRotation = sourceTransform.rotation();

  ObjectCloner cloner;
  GameObject& copy = cloner.CloneTree(*source);
  Transform& t = copy.transform();
  if (parent != nullptr) {
    // Only the flags follow the new parent here; the copy wakes once it is placed.
    Engine::current().SuppressWake();
    t.Relink(parent);
    Lifecycle::HierarchyChanged(copy);
    Engine::current().ResumeWake();
  }
  if (position != nullptr) {
    t.SetPosition(*position);
    t.SetRotation(*rotation);
  } else if (parent == nullptr || worldSpace) {
    t.SetPosition(sourcePosition);
    t.SetRotation(sourceRotation);
  }
  const Ref<Object> result(cloner.CopyOf(&original));
  if (!Engine::current().wakeSuppressed()) Lifecycle::WakeTree(copy);
  return result.get();  // null when a wake ended the run
}

}  // namespace vg
