#pragma once

#include <unordered_map>

namespace vg {

class Component;
class GameObject;
class Object;
class Transform;

// Makes the copy Instantiate returns: the object tree with each component's reflected fields, with the
// references that pointed inside the original tree pointing inside the copy.
class ObjectCloner {
 public:
  GameObject& CloneTree(GameObject& original);
  // The copy of an object of the original tree, or nullptr for anything outside it.
  Object* CopyOf(const Object* original) const;

 private:
  GameObject& CloneObject(GameObject& original, Transform* parent);
  void CopyFields();
  std::unordered_map<const Object*, Object*> m_copies;
};

}  // namespace vg
