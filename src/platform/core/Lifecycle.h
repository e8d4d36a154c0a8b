#pragma once

#include <vector>

namespace vg {

class Behaviour;
class Component;
class Engine;
class GameObject;
class Object;

// The engine's lifecycle rules: which component wakes, enables, disables and dies when, and in what
// order. Game code reaches it through SetActive, SetEnabled, AddComponent, Instantiate and Destroy.
class Lifecycle {
 public:
  static void SetActive(GameObject& object, bool active);
  // The object's parent changed: recompute the subtree's activity and run what follows from it.
  static void HierarchyChanged(GameObject& object);
  static void ComponentAdded(GameObject& object, Component& component);
  static void SetEnabled(Behaviour& behaviour, bool enabled);
  // Wakes everything of the loaded scene that is active and not awake yet: by execution order, then
  // hierarchy and component order.
  static void WakeScene(Engine& engine);
  // Wakes a new object tree (a copy made by Instantiate) in hierarchy order.
  static void WakeTree(GameObject& root);
  static void Destroy(Object& object, bool immediate);
  // Destroy without a delay: the object is marked and dies at the end of the frame.
  static void MarkForDestroy(Object& object);
  // The component, its object or one of the object's parents waits for its end-of-frame destroy.
  static bool DestroyPending(const Component& component);

 private:
  static void Collect(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
  static void Activate(const std::vector<GameObject*>& objects);
  static void Deactivate(const std::vector<GameObject*>& objects);
  static void WakeComponent(GameObject& object, Component& component);
  static void DestroyComponent(Component& component);
  static void DestroyGameObject(GameObject& object, bool immediate);
};

}  // namespace vg
