#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SendMessageOptions.h"
#include "platform/core/Value.h"

namespace vg {

class Transform;

// An object of a scene: name, tag, layer, active flag and its components (the Transform first).
class GameObject final : public Object {
 public:
  // A new active root object in the current scene, with only a Transform.
  static Ref<GameObject> Create(std::string name = "New Game Object");

  Transform& transform() const { return *m_transform; }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  void SetLayer(int layer);

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // Activating wakes the subtree (Awake, OnEnable) before returning; deactivating disables it and ends
  // the routines of its components.
  void SetActive(bool active);

  template <class T>
  Ref<T> AddComponent();
  // By registered class name (scene files, tools): a null Ref for an unknown or non-component class.
  Ref<Component> AddComponent(std::string_view className);

  template <class T>
  Ref<T> GetComponent() const;
  Ref<Component> GetComponent(std::string_view className) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // Self first, then depth-first by sibling index; inactive objects are skipped unless asked for.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then the parents upward.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // Calls the named method on every component of this object that has one. Inactive objects get no
  // messages. With DontRequireReceiver a missing receiver is silent.
  void SendMessage(std::string_view method, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessage(std::string_view method, SendMessageOptions options) { SendMessage(method, {}, options); }
  // The same on this object and every active descendant.
  void BroadcastMessage(std::string_view method, const Value& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // Active objects only. A name with '/' is a path from a root.
  static Ref<GameObject> Find(std::string_view name);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static Ref<GameObject> FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  // The components in order, for the platform layer. Valid for the duration of one call.
  const std::vector<Component*>& components() const { return m_components; }
  // Whether the object survives scene loads (a property of its root).
  bool persistent() const;
  // A loaded prefab's object: part of no scene, never awake, found by no scene query.
  bool isPrefabAsset() const { return m_prefabAsset; }
  // Visits each T on this object and its descendants in the order of GetComponentsInChildren (self
  // first, then depth first), without building a list; a visit that returns true ends the walk.
  template <class T, class F>
  bool VisitInChildren(bool includeInactive, F& visit) const;

  ~GameObject() override;

 private:
  GameObject();  // use Create
  friend class Transform;
  friend class Engine;
  friend class Lifecycle;
  friend class ObjectCloner;
  friend class Object;
  Component* Attach(Component* component, const ClassInfo& info);
  void Detach(Component* component);
  bool SendMessageTo(std::string_view method, const Value& arg);
  template <class T, class Out>
  void CollectInChildren(bool includeInactive, bool firstOnly, Out& out) const;

  std::vector<Component*> m_components;
  Transform* m_transform = nullptr;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_persistent = false;  // meaningful on roots: DontDestroyOnLoad
  bool m_prefabAsset = false;
  bool m_destroying = false;
};

}  // namespace vg

// ---- template definitions (they need the whole hierarchy) ----

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/ScriptError.h"
#include "platform/core/Transform.h"

namespace vg {

template <class T>
Ref<T> GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
  const ClassInfo& info = Registry::ClassOf<T>();
  return Ref<T>(static_cast<T*>(Attach(new T(), info)));
}

template <class T>
Ref<T> GameObject::GetComponent() const {
  for (Component* component : m_components) {
    if (auto* match = dynamic_cast<T*>(component)) return Ref<T>(match);
  }
  return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  std::vector<Ref<T>> out;
  for (Component* component : m_components) {
    if (auto* match = dynamic_cast<T*>(component)) out.emplace_back(match);
  }
  return out;
}

template <class T, class F>
bool GameObject::VisitInChildren(bool includeInactive, F& visit) const {
  if (!includeInactive && !m_activeInHierarchy) return false;
  for (Component* component : m_components) {
    if (auto* match = dynamic_cast<T*>(component); match != nullptr && visit(*match)) return true;
  }
  for (Transform* child : m_transform->children()) {
    if (child->alive() && child->gameObject().template VisitInChildren<T>(includeInactive, visit))
      return true;
  }
  return false;
}

template <class T, class Out>
void GameObject::CollectInChildren(bool includeInactive, bool firstOnly, Out& out) const {
  auto collect = [&](T& match) {
    out.emplace_back(&match);
    return firstOnly;
  };
  VisitInChildren<T>(includeInactive, collect);
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  CollectInChildren<T>(includeInactive, true, found);
  return found.empty() ? Ref<T>() : found.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  CollectInChildren<T>(includeInactive, false, found);
  return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = m_transform; t != nullptr; t = t->parentPointer()) {
    const GameObject& object = t->gameObject();
    if (!includeInactive && !object.m_activeInHierarchy) continue;
    if (Ref<T> found = object.GetComponent<T>()) return found;
  }
  return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return m_gameObject->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return m_gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T, class... Args>
Ref<T> Object::New(Args&&... args) {
  static_assert(
      std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>,
      "game objects come from GameObject::Create, components from AddComponent");
  T* object = new T(std::forward<Args>(args)...);
  object->SetClass(&Registry::ClassOf<T>());
  Engine::current().AdoptAsset(*object);
  return Ref<T>(object);
}

template <class T>
Ref<T> Object::FindObjectOfType() {
  for (GameObject* object : Engine::current().gameObjects()) {
    if (!object->alive() || !object->activeInHierarchy()) continue;
    if constexpr (std::is_same_v<T, GameObject>) {
      return Ref<T>(object);
    } else if (Ref<T> found = object->GetComponent<T>()) {
      return found;
    }
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType() {
  std::vector<Ref<T>> out;
  for (GameObject* object : Engine::current().gameObjects()) {
    if (!object->alive() || !object->activeInHierarchy()) continue;
    if constexpr (std::is_same_v<T, GameObject>) {
      out.emplace_back(object);
    } else {
      for (Ref<T>& found : object->GetComponents<T>()) out.push_back(found);
    }
  }
  return out;
}

namespace detail {
template <class T>
Ref<T> InstantiateResult(Object* copy) {
  return Ref<T>(dynamic_cast<T*>(copy));
}
[[noreturn]] void ThrowNullOriginal();
}  // namespace detail

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original) {
  Object* source = original.get();
  if (source == nullptr) detail::ThrowNullOriginal();
  return detail::InstantiateResult<T>(InstantiateImpl(*source, nullptr, nullptr, nullptr, false));
}

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation) {
  Object* source = original.get();
  if (source == nullptr) detail::ThrowNullOriginal();
  return detail::InstantiateResult<T>(InstantiateImpl(*source, &position, &rotation, nullptr, true));
}

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Ref<Transform>& parent,
                           bool instantiateInWorldSpace) {
  Object* source = original.get();
  if (source == nullptr) detail::ThrowNullOriginal();
  return detail::InstantiateResult<T>(
      InstantiateImpl(*source, nullptr, nullptr, parent.get(), instantiateInWorldSpace));
}

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                           const Ref<Transform>& parent) {
  Object* source = original.get();
  if (source == nullptr) detail::ThrowNullOriginal();
  return detail::InstantiateResult<T>(InstantiateImpl(*source, &position, &rotation, parent.get(), true));
}

}  // namespace vg
