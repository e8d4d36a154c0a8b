#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {

enum class Space { World, Self };

// Position, rotation and scale of an object, and its place in the hierarchy. World values are computed
// through the parent chain on every read.
class Transform final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  const Vector3& localPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  const Quaternion& localRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
  Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
  const Vector3& localScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& scale);
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
  void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
  void SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::right(), right)); }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  // Hierarchy.
  Ref<Transform> parent() const { return m_parent; }
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  Transform& root() const;
  int childCount() const { return static_cast<int>(m_children.size()); }
  Ref<Transform> GetChild(int index) const;  // ScriptError out of range
  // A direct child by name, or a path of names ("a/b").
  Ref<Transform> Find(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;
  void DetachChildren();

  // Moves and turns.
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
    Translate(Vector3(x, y, z), relativeTo);
  }
  void Translate(const Vector3& translation, const Transform& relativeTo);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
    Rotate(Vector3(x, y, z), relativeTo);
  }
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  bool hasChanged() const { return m_hasChanged; }
  void SetHasChanged(bool changed) { m_hasChanged = changed; }

  // The children in sibling order, for the platform layer. Valid for the duration of one call.
  const std::vector<Transform*>& children() const { return m_children; }
  Transform* parentPointer() const { return m_parent; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Object;
  friend class Lifecycle;
  friend class ObjectCloner;
  void Touch() { m_hasChanged = true; }
  // Hierarchy change without the world-pose and activation work.
  void Relink(Transform* parent, int siblingIndex = -1);
  // Out of the hierarchy altogether (a destroyed object).
  void Unlink();
  std::vector<Transform*>& siblings() const;

  Vector3 m_localPosition = Vector3::zero();
  Quaternion m_localRotation = Quaternion::identity();
  Vector3 m_localScale = Vector3::one();
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  bool m_hasChanged = true;
};

}  // namespace vg
