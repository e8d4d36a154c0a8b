#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the player's event router on the player's model, for the one event the bundled slides
// need: `OnSceneEvent` with kInteractionEnd, placed near the end of the slide clips, ends the
// interaction that a slide is, so the player gets its actions back instead of sliding on for good.
// Any other event number does nothing.
class EndSlideOnEvent : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EndSlideOnEvent>& c);
  void OnSceneEvent(int event);

  static constexpr int kInteractionEnd = 21;
};

}  // namespace vg::app
