#pragma once

namespace vg {

// One sphere's change of visibility or distance band in a culling group's evaluation.
struct CullingGroupEvent {
  int index = 0;
  bool isVisible = false;
  bool wasVisible = false;
  int currentDistance = 0;
  int previousDistance = 0;

  bool hasBecomeVisible() const { return isVisible && !wasVisible; }
  bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

}  // namespace vg
