#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/render/CullingGroupEvent.h"

namespace vg {

class Camera;
class Transform;

struct BoundingSphere {
  Vector3 position{};
  float radius = 0.0f;
};

// Sorts spheres into visible or not and into distance bands, once a frame after LateUpdate. The group
// shares the caller's sphere array and reads it at each evaluation, so moved centres are seen. With
// distances [d1, d2, ...] band 0 is nearer than d1, band 1 from d1 to d2, and so on; the distance is from
// the reference point to the sphere's surface (0 inside). Visible means inside the target camera's view
// frustum, unless a visibility test is set. A group without a target camera is not evaluated.
//
// Before the first evaluation every sphere counts as invisible and in the last band, and both queries
// report every sphere. onStateChanged is raised for each sphere whose visibility or band changed.
class CullingGroup final : public Object {
 public:
  using Spheres = std::shared_ptr<std::vector<BoundingSphere>>;
  using VisibilityTest = std::function<bool(const BoundingSphere& sphere, int index)>;

  CullingGroup();
  ~CullingGroup() override;

  // Stops evaluating and lets go of the spheres; later calls do nothing.
  void Dispose();
  bool disposed() const { return m_disposed; }

  Ref<Camera> targetCamera() const { return m_camera; }
  void SetTargetCamera(const Ref<Camera>& camera) { m_camera = camera; }

  // The count becomes the array's size.
  void SetBoundingSpheres(Spheres spheres);
  // Refused with a warning when above the array's size or negative.
  bool SetBoundingSphereCount(int count);
  int boundingSphereCount() const { return m_count; }
  // Refused with a warning unless finite, non-negative and ascending.
  bool SetBoundingDistances(std::span<const float> distances);
  int bandCount() const { return static_cast<int>(m_distances.size()) + 1; }
  void SetDistanceReferencePoint(const Vector3& point);
  void SetDistanceReferencePoint(const Ref<Transform>& transform);
  // Replaces the frustum test (tests set visibility per sphere with it); none restores the frustum.
  void SetVisibilityTest(VisibilityTest test) { m_visibilityTest = std::move(test); }

  bool evaluated() const { return m_evaluated; }
  // A sphere index outside the count warns and reads false / the last band.
  bool IsVisible(int index) const;
  int GetDistance(int index) const;
  // Indices in the band (visibility ignored), from firstIndex on, into result: at most result's size.
  // Returns how many were written; a firstIndex outside 0..count warns and writes nothing.
  int QueryIndices(int distanceIndex, std::span<int> result, int firstIndex) const;
  // Indices that are visible (or not) and in the band.
  int QueryIndices(bool visible, int distanceIndex, std::span<int> result, int firstIndex) const;

  Event<const CullingGroupEvent&> onStateChanged{"CullingGroup.onStateChanged"};

  // Evaluates every live group, in creation order. The render module calls it each frame.
  static void EvaluateAll();
  static void ResetState();

 protected:
  // A group destroyed in one of its own change handlers raises no more changes.
  void OnObjectDestroyed() override { Dispose(); }

 private:
  struct SphereState {
    bool visible = false;
    int band = 0;
  };
  void Evaluate();
  int Query(bool filterVisible, bool visible, int band, std::span<int> result, int firstIndex) const;
  bool ValidIndex(int index, const char* operation) const;

  Ref<Camera> m_camera;
  Spheres m_spheres;
  int m_count = 0;
  std::vector<float> m_distances;
  Vector3 m_referencePoint{};
  Ref<Transform> m_referenceTransform;
  VisibilityTest m_visibilityTest;
  std::vector<SphereState> m_states;
  std::vector<CullingGroupEvent> m_changes;  // reused each evaluation
  bool m_evaluated = false;
  bool m_disposed = false;
};

}  // namespace vg
