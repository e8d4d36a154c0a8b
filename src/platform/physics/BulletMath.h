#pragma once

// Internal to the physics folder: conversions between the engine's and Bullet's value types.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 ToVg(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion ToVg(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

}  // namespace vg
