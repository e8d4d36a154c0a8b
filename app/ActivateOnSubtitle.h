#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {
template <class T>
class ClassBuilder;
class GameObject;
}  // namespace vg

namespace vg::app {

// Stands in for the dialogue reacting to a line: the first time the HUD shows the subtitle `key`, it
// activates `target`, whose own stand-ins (such as StartRoutineAfter) then start and time themselves
// from that line. Runs that never show the line never see the target.
class ActivateOnSubtitle : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ActivateOnSubtitle>& c);
  void Update() override;

  std::string key;
  Ref<GameObject> target;
};

}  // namespace vg::app
