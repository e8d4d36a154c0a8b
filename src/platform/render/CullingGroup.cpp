#include "platform/render/CullingGroup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace vg {
namespace {

std::vector<Ref<CullingGroup>>& Groups() {
  static std::vector<Ref<CullingGroup>> groups;
  return groups;
}

struct FrustumPlane {
  Vector3 normal;
  float distance;
};

// The six planes of the camera's view volume, normals pointing inwards.
std::array<FrustumPlane, 6> FrustumOf(const Camera& camera) {
  const Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
  std::array<FrustumPlane, 6> planes{};
  for (int i = 0; i < 6; ++i) {
    const int row = i / 2;
    const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    Vector3 n{m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2)};
    float d = m(3, 3) + sign * m(row, 3);
    const float length = n.magnitude();
    if (length > 0.0f) {
      n = n / length;
      d /= length;
    }
    planes[static_cast<std::size_t>(i)] = {n, d};
  }
  return planes;
}

bool InFrustum(const std::array<FrustumPlane, 6>& planes, const BoundingSphere& sphere) {
  for (const FrustumPlane& plane : planes) {
    if (Vector3::Dot(plane.normal, sphere.position) + plane.distance < -sphere.radius) return false;
  }
  return true;
}

}  // namespace

CullingGroup::CullingGroup() { Groups().push_back(Ref<CullingGroup>(this)); }

CullingGroup::~CullingGroup() = default;

void CullingGroup::Dispose() {
  m_disposed = true;
  m_spheres.reset();
  m_count = 0;
  m_states.clear();
  m_camera = {};
  m_referenceTransform = {};
  m_visibilityTest = nullptr;
  onStateChanged.Clear();
}

void CullingGroup::SetBoundingSpheres(Spheres spheres) {
  if (m_disposed) return;
  m_spheres = std::move(spheres);
  m_count = m_spheres ? static_cast<int>(m_spheres->size()) : 0;
}

bool CullingGroup::SetBoundingSphereCount(int count) {
  const int available = m_spheres ? static_cast<int>(m_spheres->size()) : 0;
  if (m_disposed || count < 0 || count > available) {
    Debug::LogWarning(fmt::format("CullingGroup.SetBoundingSphereCount: {} spheres asked, the array holds {}",
                                  count, available),
                      this);
    return false;
  }
  m_count = count;
  return true;
}

bool CullingGroup::SetBoundingDistances(std::span<const float> distances) {
  bool ok = !m_disposed;
  for (std::size_t i = 0; ok && i < distances.size(); ++i) {
    ok = std::isfinite(distances[i]) && distances[i] >= 0.0f && (i == 0 || distances[i] >= distances[i - 1]);
  }
  if (!ok) {
    Debug::LogWarning(
        "CullingGroup.SetBoundingDistances: distances must be finite, non-negative and ascending", this);
    return false;
  }
  m_distances.assign(distances.begin(), distances.end());
  const int last = bandCount() - 1;
  for (SphereState& state : m_states) state.band = std::min(state.band, last);
  return true;
}

void CullingGroup::SetDistanceReferencePoint(const Vector3& point) {
  m_referencePoint = point;
  m_referenceTransform = {};
}

void CullingGroup::SetDistanceReferencePoint(const Ref<Transform>& transform) {
  m_referenceTransform = transform;
}

bool CullingGroup::ValidIndex(int index, const char* operation) const {
  if (index >= 0 && index < m_count) return true;
  Debug::LogWarning(fmt::format("CullingGroup.{}: sphere {} is outside 0-{}", operation, index, m_count - 1),
                    this);
  return false;
}

bool CullingGroup::IsVisible(int index) const {
  if (!ValidIndex(index, "IsVisible")) return false;
  const auto i = static_cast<std::size_t>(index);
  return i < m_states.size() && m_states[i].visible;
}

int CullingGroup::GetDistance(int index) const {
  if (!ValidIndex(index, "GetDistance")) return bandCount() - 1;
  const auto i = static_cast<std::size_t>(index);
  return i < m_states.size() ? m_states[i].band : bandCount() - 1;
}

int CullingGroup::QueryIndices(int distanceIndex, std::span<int> result, int firstIndex) const {
  return Query(false, false, distanceIndex, result, firstIndex);
}

int CullingGroup::QueryIndices(bool visible, int distanceIndex, std::span<int> result, int firstIndex) const {
  return Query(true, visible, distanceIndex, result, firstIndex);
}

int CullingGroup::Query(bool filterVisible, bool visible, int band, std::span<int> result,
                        int firstIndex) const {
  if (firstIndex < 0 || firstIndex > m_count) {
    Debug::LogWarning(
        fmt::format("CullingGroup.QueryIndices: first index {} is outside 0-{}", firstIndex, m_count), this);
    return 0;
  }
  std::size_t written = 0;
  for (int i = firstIndex; i < m_count && written < result.size(); ++i) {
    // Unevaluated spheres (the whole group before its first evaluation) match every query.
    const auto s = static_cast<std::size_t>(i);
    const bool matches = !m_evaluated || s >= m_states.size() ||
                         (m_states[s].band == band && (!filterVisible || m_states[s].visible == visible));
    if (matches) result[written++] = i;
  }
  return static_cast<int>(written);
}

void CullingGroup::Evaluate() {
  const Camera* camera = m_camera.get();
  if (m_disposed || camera == nullptr || !m_spheres) return;
  // The caller may have shrunk the array since the count was set.
  const int count = std::min(m_count, static_cast<int>(m_spheres->size()));
  const int last = bandCount() - 1;
  if (m_states.size() < static_cast<std::size_t>(count))
    m_states.resize(static_cast<std::size_t>(count), {false, last});
  const Vector3 reference = m_referenceTransform ? m_referenceTransform->position() : m_referencePoint;
  const std::array<FrustumPlane, 6> frustum = FrustumOf(*camera);

  m_changes.clear();
  const std::vector<BoundingSphere>& spheres = *m_spheres;
  for (int i = 0; i < count; ++i) {
    const BoundingSphere& sphere = spheres[static_cast<std::size_t>(i)];
    const bool visible = m_visibilityTest ? m_visibilityTest(sphere, i) : InFrustum(frustum, sphere);
    const float distance = std::max(0.0f, Vector3::Distance(reference, sphere.position) - sphere.radius);
    int band = 0;
    while (band < last && distance >= m_distances[static_cast<std::size_t>(band)]) ++band;
    SphereState& state = m_states[static_cast<std::size_t>(i)];
    if (state.visible != visible || state.band != band) {
      m_changes.push_back(CullingGroupEvent{i, visible, state.visible, band, state.band});
      state.visible = visible;
      state.band = band;
    }
  }
  m_evaluated = true;
  // Raised after the whole group is evaluated: handlers may move spheres or change the group.
  for (std::size_t i = 0; i < m_changes.size() && !m_disposed; ++i) onStateChanged.Raise(m_changes[i]);
}

void CullingGroup::EvaluateAll() {
  auto& groups = Groups();
  // By index: a handler may create groups, which are evaluated from the next frame.
  const std::size_t count = groups.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Ref<CullingGroup> group = groups[i];
    if (group) Guarded(group.get(), "Evaluate", [&] { group->Evaluate(); });
  }
  std::erase_if(groups, [](const Ref<CullingGroup>& g) { return !g || g->m_disposed; });
}

void CullingGroup::ResetState() { Groups().clear(); }

}  // namespace vg
