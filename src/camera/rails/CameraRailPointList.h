#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailPath;
class CameraRailPoint;

// The base of a rail's keyed lists: keys sorted by percentage, bound to the rail they belong to. For
// now it binds to its rail and answers the neighbour lookups; the kinds' keys and their reactions to
// the rail's changes come with the keyed lists themselves.
class CameraRailPointList : public MonoBehaviour {
 public:
  static constexpr std::string_view kGenericKindName = "Point";

  static void Reflect(ClassBuilder<CameraRailPointList>& c);
  void Awake() override;

  virtual void Init(CameraRailPath& rail);
  virtual void Deinit();
  virtual void RecalculatePoints() {}

  int Count() const { return static_cast<int>(points.size()); }
  int LoopedCount() const;
  // On a looped rail an index past the end wraps; any other index outside the list gives no key.
  Ref<CameraRailPoint> GetPoint(int index) const;
  Ref<CameraRailPoint> GetPointWrapped(int index) const;

  std::vector<Ref<CameraRailPoint>> points;
  Ref<CameraRailPath> path;
  std::string kindName{kGenericKindName};
  bool initialized = false;

 protected:
  // A kind's Init: names the kind and binds the list, once.
  void InitAs(std::string_view kind, CameraRailPath& rail);
  bool looped() const;
};

}  // namespace vg
