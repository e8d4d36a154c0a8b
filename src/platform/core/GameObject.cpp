#include "platform/core/GameObject.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Transform.h"

namespace vg {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) {
  auto* object = new GameObject();
  object->SetClass(&Registry::ClassOf<GameObject>());
  object->SetName(std::move(name));
  auto* transform = new Transform();
  transform->SetClass(&Registry::ClassOf<Transform>());
  transform->m_gameObject = object;
  transform->m_creationOrder = Engine::current().NextCreationOrder();
  transform->m_awake = true;
  transform->m_effectivelyEnabled = true;
  object->m_components.push_back(transform);
  object->m_transform = transform;
  Engine::current().AdoptGameObject(*object);
  return Ref<GameObject>(object);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError(fmt::format("A layer must be in the range 0 to 31, not {}", layer), this);
    return;
  }
  m_layer = layer;
}

void GameObject::SetActive(bool active) { Lifecycle::SetActive(*this, active); }

bool GameObject::persistent() const { return m_transform->root().gameObject().m_persistent; }

Component* GameObject::Attach(Component* component, const ClassInfo& info) {
  component->SetClass(&info);
  component->m_gameObject = this;
  component->m_creationOrder = Engine::current().NextCreationOrder();
  m_components.push_back(component);
  if (m_destroying) {
    Lifecycle::Destroy(*component, true);
    return component;
  }
  const Ref<Component> added(component);
  Lifecycle::ComponentAdded(*this, *component);
  return added.get();  // null when its Awake ended the run
}

void GameObject::Detach(Component* component) { std::erase(m_components, component); }

Ref<Component> GameObject::AddComponent(std::string_view className) {
  const ClassInfo* info = Registry::Instance().Find(className);
  if (info == nullptr || !info->isComponent || info->create == nullptr) {
    Debug::LogError(fmt::format("There is no component class named '{}'", className), this);
    return {};
  }
  if (info->type == typeid(Transform)) {
    Debug::LogError("Every object has exactly one Transform", this);
    return {};
  }
  return Ref<Component>(Attach(info->create(), *info));
}

Ref<Component> GameObject::GetComponent(std::string_view className) const {
  for (Component* component : m_components) {
    if (component->classInfo() != nullptr && component->classInfo()->name == className) {
      return Ref<Component>(component);
    }
  }
  return {};
}

bool GameObject::SendMessageTo(std::string_view method, const Value& arg) {
  bool received = false;
  const std::vector<Component*> components = m_components;  // receivers may add or remove components
  for (Component* component : components) {
    if (!component->alive() || component->classInfo() == nullptr) continue;
    const MethodInfo* info = component->classInfo()->FindMethod(method);
    if (info == nullptr) continue;
    received = true;
    if (!info->Accepts(arg)) {
      Debug::LogError(fmt::format("{}.{}: cannot be called with an argument of type {}",
                                  component->typeName(), info->name, ValueTypeName(arg)),
                      component);
      continue;
    }
    Guarded(component, info->name, [&] { info->invoke(*component, arg); });
  }
  return received;
}

void GameObject::SendMessage(std::string_view method, const Value& arg, SendMessageOptions options) {
  const bool received = m_activeInHierarchy && SendMessageTo(method, arg);
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Debug::LogError(fmt::format("SendMessage {} has no receiver on '{}'", method, name()), this);
  }
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg, SendMessageOptions options) {
  std::vector<Ref<GameObject>> targets;
  std::vector<Ref<Transform>> transforms = GetComponentsInChildren<Transform>();
  for (const Ref<Transform>& t : transforms) targets.emplace_back(&t->gameObject());
  bool received = false;
  for (const Ref<GameObject>& target : targets) {
    if (GameObject* object = target.get(); object != nullptr && object->m_activeInHierarchy) {
      received = object->SendMessageTo(method, arg) || received;
    }
  }
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Debug::LogError(fmt::format("BroadcastMessage {} has no receiver on '{}'", method, name()), this);
  }
}

namespace {

GameObject* FindPath(std::string_view path) {
  // "a/b/c": a root named a, its child b, its child c. A leading '/' is allowed.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* root : Engine::current().roots()) {
    if (!root->alive() || root->name() != first) continue;
    if (slash == std::string_view::npos) return &root->gameObject();
    Ref<Transform> found = root->Find(path.substr(slash + 1));
    if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    GameObject* found = FindPath(name);
    return found != nullptr && found->activeInHierarchy() ? Ref<GameObject>(found) : Ref<GameObject>();
  }
  for (GameObject* object : Engine::current().gameObjects()) {
    if (object->alive() && object->m_activeInHierarchy && object->name() == name)
      return Ref<GameObject>(object);
  }
  return {};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* object : Engine::current().gameObjects()) {
    if (object->alive() && object->m_activeInHierarchy && object->m_tag == tag)
      return Ref<GameObject>(object);
  }
  return {};
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> out;
  for (GameObject* object : Engine::current().gameObjects()) {
    if (object->alive() && object->m_activeInHierarchy && object->m_tag == tag) out.emplace_back(object);
  }
  return out;
}

}  // namespace vg
