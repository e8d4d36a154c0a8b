#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the boss's defeat until the fights bring it: `seconds` after the scene starts the level
// counts as completed and the boss as defeated, as the boss's death routine marks them first (the
// saves of the sequence that follows need them).
class DefeatBossAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<DefeatBossAfter>& c);
  void Start() override;

  float seconds = 1.0f;

 private:
  void Defeat();
  static constexpr char kDefeat[] = "Defeat";
};

}  // namespace vg::app
