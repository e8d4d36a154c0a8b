#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/ScriptError.h"

namespace vg {

// --- pose -----------------------------------------------------------------------------------------------

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
  return m_parent != nullptr ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
  return m_parent != nullptr ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(const Vector3& position) {
  m_localPosition = position;
  Touch();
}

Quaternion Transform::rotation() const {
  return m_parent != nullptr ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(m_parent != nullptr ? Quaternion::Inverse(m_parent->rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  m_localRotation = rotation.normalized();
  Touch();
}

void Transform::SetLocalScale(const Vector3& scale) {
  m_localScale = scale;
  Touch();
}

Vector3 Transform::lossyScale() const {
  return m_parent != nullptr ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// --- moves ----------------------------------------------------------------------------------------------

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  // In self space the rotation turns the move but the scale does not stretch it.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(const Vector3& translation, const Transform& relativeTo) {
  SetPosition(position() + relativeTo.TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    SetLocalRotation(m_localRotation * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 forward = worldPosition - position();
  if (forward.sqrMagnitude() < 1e-12f) return;  // looking at itself: keep the rotation
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// --- hierarchy ------------------------------------------------------------------------------------------

std::vector<Transform*>& Transform::siblings() const {
  if (m_parent != nullptr) return m_parent->m_children;
  return gameObject().isPrefabAsset() ? Engine::current().mutablePrefabRoots()
                                      : Engine::current().mutableRoots();
}

void Transform::Unlink() {
  std::erase(siblings(), this);
  m_parent = nullptr;
}

void Transform::Relink(Transform* parent, int siblingIndex) {
  GameObject& object = gameObject();
  const bool wasPersistent = object.persistent();
  std::erase(siblings(), this);
  m_parent = parent;
  std::vector<Transform*>& list = siblings();
  const auto size = static_cast<int>(list.size());
  const int at = siblingIndex < 0 || siblingIndex > size ? size : siblingIndex;
  list.insert(list.begin() + at, this);
  // Only roots carry the flag: a root taken out of a persistent tree stays persistent.
  object.m_persistent = parent == nullptr && wasPersistent;
}

void Transform::SetParent(const Ref<Transform>& newParent, bool worldPositionStays) {
  Transform* parent = newParent.get();
  if (parent == m_parent || gameObject().m_destroying) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Debug::LogError(fmt::format("'{}' cannot become a child of its own descendant", name()), this);
    return;
  }
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Relink(parent);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    if (parent != nullptr) {
      const Vector3 parentScale = parent->lossyScale();
      auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
      m_localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                             divide(worldScale.z, parentScale.z));
    } else {
      m_localScale = worldScale;
    }
  }
  Touch();
  Lifecycle::HierarchyChanged(gameObject());
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (t->m_parent != nullptr) t = t->m_parent;
  return const_cast<Transform&>(*t);
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw ScriptError(fmt::format("Transform child {} is out of bounds of '{}' with {} children", index,
                                  name(), childCount()));
  }
  return Ref<Transform>(m_children[static_cast<std::size_t>(index)]);
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* child : m_children) {
    if (!child->alive() || child->name() != first) continue;
    if (slash == std::string_view::npos) return Ref<Transform>(child);
    if (Ref<Transform> deeper = child->Find(path.substr(slash + 1))) return deeper;
  }
  return {};
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& list = siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& list = siblings();
  std::erase(list, this);
  const int size = static_cast<int>(list.size());
  const int at = std::clamp(index, 0, size);
  list.insert(list.begin() + at, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->m_parent) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  const std::vector<Transform*> children = m_children;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace vg
