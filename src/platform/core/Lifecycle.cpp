#include "platform/core/Lifecycle.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vg {
namespace {

// Pre-order: self first, then depth-first by sibling index.
void Subtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) Subtree(child->gameObject(), out);
}

}  // namespace

void Lifecycle::Collect(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
  const bool active = parentActive && object.m_activeSelf;
  if (active == object.m_activeInHierarchy) return;  // the subtree below keeps its state too
  object.m_activeInHierarchy = active;
  changed.push_back(&object);
  for (Transform* child : object.transform().children()) Collect(child->gameObject(), active, changed);
}

void Lifecycle::SetActive(GameObject& object, bool active) {
  if (object.m_activeSelf == active || object.m_destroying) return;
  object.m_activeSelf = active;
  HierarchyChanged(object);
}

void Lifecycle::HierarchyChanged(GameObject& object) {
  Transform* parent = object.transform().parentPointer();
  const bool parentActive = parent == nullptr || parent->gameObject().m_activeInHierarchy;
  std::vector<GameObject*> changed;
  Collect(object, parentActive, changed);
  if (changed.empty()) return;
  if (object.m_activeInHierarchy) {
    Activate(changed);
  } else {
    Deactivate(changed);
  }
}

void Lifecycle::WakeComponent(GameObject& object, Component& component) {
  if (!component.alive() || component.m_destroying || !object.m_activeInHierarchy) return;
  if (object.m_prefabAsset) return;  // a prefab asset is a template; only its copies live
  if (!component.m_awake) {
    component.m_awake = true;
    component.EngineAwake();
  }
  if (component.alive() && object.m_activeInHierarchy && !component.m_effectivelyEnabled &&
      component.enabledSelf()) {
    component.m_effectivelyEnabled = true;
    component.EngineEnable();
  }
}

void Lifecycle::Activate(const std::vector<GameObject*>& objects) {
  Engine& engine = Engine::current();
  if (engine.wakeSuppressed()) return;  // the scene or copy being built wakes as a whole afterwards
  const Engine::GameCodeScope scope(engine);
  for (GameObject* object : objects) {
    if (!object->alive() || !object->m_activeInHierarchy) continue;
    const std::vector<Component*> components = object->m_components;  // Awake may add or remove some
    for (Component* component : components) WakeComponent(*object, *component);
  }
}

void Lifecycle::Deactivate(const std::vector<GameObject*>& objects) {
  const Engine::GameCodeScope scope(Engine::current());  // OnDisable is game code
  for (GameObject* object : objects) {
    const std::vector<Component*> components = object->m_components;
    for (Component* component : components) {
      if (!component->alive()) continue;
      if (component->m_effectivelyEnabled) {
        component->m_effectivelyEnabled = false;
        component->EngineDisable();
      }
      if (component->alive()) component->EngineDeactivated();
    }
  }
}

void Lifecycle::ComponentAdded(GameObject& object, Component& component) {
  Engine& engine = Engine::current();
  if (engine.wakeSuppressed()) return;
  const Engine::GameCodeScope scope(engine);
  WakeComponent(object, component);
}

void Lifecycle::SetEnabled(Behaviour& behaviour, bool enabled) {
  Component& component = behaviour;
  if (!component.m_awake || component.m_destroying || !behaviour.gameObject().m_activeInHierarchy) return;
  const Engine::GameCodeScope scope(Engine::current());
  if (enabled && !component.m_effectivelyEnabled) {
    component.m_effectivelyEnabled = true;
    component.EngineEnable();
  } else if (!enabled && component.m_effectivelyEnabled) {
    component.m_effectivelyEnabled = false;
    component.EngineDisable();
  }
}

void Lifecycle::WakeScene(Engine& engine) {
  const Engine::GameCodeScope scope(engine);
  struct Pending {
    GameObject* object;
    Component* component;
  };
  std::vector<Pending> pending;
  std::vector<GameObject*> objects;
  const std::vector<Transform*> roots = engine.roots();
  for (Transform* root : roots) Subtree(root->gameObject(), objects);
  for (GameObject* object : objects) {
    if (!object->m_activeInHierarchy) continue;
    for (Component* component : object->m_components) {
      if (!component->m_awake || (!component->m_effectivelyEnabled && component->enabledSelf())) {
        pending.push_back({object, component});
      }
    }
  }
  std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    const int orderA = a.component->classInfo() ? a.component->classInfo()->executionOrder : 0;
    const int orderB = b.component->classInfo() ? b.component->classInfo()->executionOrder : 0;
    return orderA < orderB;
  });
  for (const Pending& p : pending) {
    if (p.object->alive()) WakeComponent(*p.object, *p.component);
  }
}

void Lifecycle::WakeTree(GameObject& root) {
  if (!root.m_activeInHierarchy) return;
  std::vector<GameObject*> objects;
  Subtree(root, objects);
  std::erase_if(objects, [](const GameObject* o) { return !o->m_activeInHierarchy; });
  Activate(objects);
}

void Lifecycle::DestroyComponent(Component& component) {
  if (component.m_destroying) return;
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Debug::LogError("Destroying the Transform of an object is not allowed; destroy the object instead",
                    &component);
    return;
  }
  component.m_destroying = true;
  if (component.m_effectivelyEnabled) {
    component.m_effectivelyEnabled = false;
    component.EngineDisable();
  }
  if (component.m_awake) component.EngineDestroy();
  component.EngineRelease();
  component.OnObjectDestroyed();
  component.gameObject().Detach(&component);
  Engine::current().Bury(component);
}

void Lifecycle::DestroyGameObject(GameObject& root, bool immediate) {
  if (root.m_destroying) return;
  std::vector<GameObject*> objects;
  Subtree(root, objects);
  std::erase_if(objects, [](const GameObject* o) { return o->m_destroying; });
  for (GameObject* object : objects) {
    object->m_destroying = true;
    for (Component* component : object->m_components) component->m_destroying = true;
  }
  for (GameObject* object : objects) {
    for (Component* component : object->m_components) {
      if (component->m_effectivelyEnabled) {
        component->m_effectivelyEnabled = false;
        component->EngineDisable();
      }
    }
  }
  for (GameObject* object : objects) {
    for (Component* component : object->m_components) {
      if (component->m_awake) component->EngineDestroy();
    }
  }
  Engine& engine = Engine::current();
  for (GameObject* object : objects) {
    for (Component* component : object->m_components) {
      component->EngineRelease();
      component->OnObjectDestroyed();
      engine.Bury(*component);
    }
    object->OnObjectDestroyed();
    engine.Bury(*object);
  }
  if (immediate) {
    root.transform().Unlink();
  } else {
    engine.DetachAtEndOfFrame(root);
  }
}

void Lifecycle::MarkForDestroy(Object& object) {
  if (object.m_destroyPending) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(&object);
      gameObject != nullptr && gameObject->m_destroying) {
    return;
  }
  if (auto* component = dynamic_cast<Component*>(&object)) {
    if (component->m_destroying) return;
    if (dynamic_cast<Transform*>(component) != nullptr) {
      DestroyComponent(*component);  // refused, with its error line, now rather than at the frame's end
      return;
    }
  }
  object.m_destroyPending = true;
  Engine::current().QueueDestroy(object);
}

bool Lifecycle::DestroyPending(const Component& component) {
  if (component.destroyPending()) return true;
  for (const Transform* t = &component.transform(); t != nullptr; t = t->parentPointer()) {
    if (t->gameObject().destroyPending()) return true;
  }
  return false;
}

void Lifecycle::Destroy(Object& object, bool immediate) {
  const Engine::GameCodeScope scope(Engine::current());  // OnDisable and OnDestroy are game code
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObject(*gameObject, immediate);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*component);
  } else {
    object.OnObjectDestroyed();
    Engine::current().Bury(object);
  }
}

}  // namespace vg
