#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailPath;
class CameraRailPoint;

// The base of a rail's keyed lists: keys sorted by percentage, anchored to the rail and kept anchored
// through its change events while bound. The keys are components on the list's own object; taking a
// key out of the list leaves its component where it is.
class CameraRailPointList : public MonoBehaviour {
 public:
  static constexpr std::string_view kGenericKindName = "Point";

  // The two keys around a percentage and the raw blend factor between them (not clamped; past the
  // end of a looped rail the segment runs on into the next lap).
  struct Segment {
    Ref<CameraRailPoint> from;
    Ref<CameraRailPoint> to;
    int index = 0;
    float t = 0.0f;
  };

  static void Reflect(ClassBuilder<CameraRailPointList>& c);
  void Awake() override;

  virtual void Init(CameraRailPath& rail);
  virtual void Deinit();
  virtual void RecalculatePoints();

  // The key vector always exists here; kept for the callers that make sure of it.
  void EnsurePointList() {}
  int Count() const { return static_cast<int>(points.size()); }
  int LoopedCount() const;
  int IndexOf(const CameraRailPoint* key) const;
  // On a looped rail an index past the end wraps; any other index outside the list gives no key.
  Ref<CameraRailPoint> GetPoint(int index) const;
  // The neighbour lookup of the blends: wraps on a looped rail, runs into the next rail's list when chained.
  Ref<CameraRailPoint> GetPointWrapped(int index) const;
  int GetPreviousIndex(float percentage) const;
  int GetNextIndex(float percentage) const;

  void AddPointBetween(CameraRailPoint& key, CameraRailControlPoint& from, CameraRailControlPoint& to,
                       float fraction);
  void AddPointAtPercentage(CameraRailPoint& key, float percentage);
  void AddPointAtControlPoint(CameraRailPoint& key, CameraRailControlPoint& controlPoint);
  void RemovePoint(const CameraRailPoint* key);
  void RemovePointsBefore(float percentage);
  void RemovePointsAfter(float percentage);
  int OnControlPointInserted(CameraRailControlPoint& controlPoint);
  void OnControlPointRemoving(CameraRailControlPoint& controlPoint);
  Ref<CameraRailPoint> FindPointAtControlPoint(const CameraRailControlPoint* controlPoint) const;
  Ref<CameraRailPoint> FindDuplicatePercentage() const;
  void ReplaceControlPoint(const CameraRailControlPoint* oldPoint, CameraRailControlPoint* newPoint);
  void Clear() { points.clear(); }

  // The shared blend rule: the keys around p and t = (p - pA) / (e - pA).
  Segment GetSegment(float percentage) const;
  // The none modes: the key ahead of p, unchanged.
  Ref<CameraRailPoint> GetPointAhead(float percentage) const;
  // The linear modes' factor: t clamped to 0..1.
  static float LinearFactor(float t);
  // The smooth modes' factor: SmoothStep of the raw t, then clamped to 0..1; 1 from t = 1 on.
  static float SmoothFactor(float t);
  // Whether a move from `from` to `to` passes over or lands on `at`, in either direction.
  static bool Crossed(float from, float to, float at) {
    return (from <= at && at <= to) || (to <= at && at <= from);
  }

  template <class Key>
  Ref<Key> GetPointAs(int index) const {
    return GetPoint(index).template As<Key>();
  }

  std::vector<Ref<CameraRailPoint>> points;
  Ref<CameraRailPath> path;
  std::string kindName{kGenericKindName};
  bool initialized = false;

 protected:
  // A kind's Init: names the kind and binds the list, once.
  void InitAs(std::string_view kind, CameraRailPath& rail);
  // The kinds that key every control point added to their rail: the member that adds the key.
  using AddedPointHandler = void (CameraRailPointList::*)(CameraRailControlPoint&);
  template <class List>
  static AddedPointHandler AddedPoint(void (List::*handler)(CameraRailControlPoint&)) {
    return static_cast<AddedPointHandler>(handler);
  }
  // InitAs, then the added-point handler after the list's own five.
  void InitKeyingAs(std::string_view kind, CameraRailPath& rail, AddedPointHandler onAdded);
  void DeinitKeying(AddedPointHandler onAdded);
  bool looped() const;
  // A new key component of the kind on this list's object, hidden like the list.
  template <class Key>
  Ref<Key> NewKey() {
    Ref<Key> key = gameObject().AddComponent<Key>();
    key->SetHideFlags(HideFlags::HideInInspector);
    return key;
  }

 private:
  // The next rail's list of this kind when this rail is chained and chaining applies to the kind.
  const CameraRailPointList* ChainedList() const;
  void RefreshKey(CameraRailPoint& key) const;
};

}  // namespace vg
