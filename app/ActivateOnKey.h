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

// Stands in for a caller that comes only on a player's own path (a conversation zone, the dialogue): the
// first time the key named `key` goes down, it activates `target`, whose own stand-ins (such as
// StartRoutineAfter) then start. Runs that never press the key never see the target.
class ActivateOnKey : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ActivateOnKey>& c);
  void Update() override;

  std::string key;
  Ref<GameObject> target;
};

}  // namespace vg::app
