#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The game's achievements and kill statistics. An unlock goes to the store client when there is one and
// is recorded in the preferences under its id (kAchievementIds), so it survives without the store; the
// title scene sends every recorded one again. Callers reach it through `instance` without a test.
class AchievementTracker : public MonoBehaviour, public Singleton<AchievementTracker> {
 public:
  static void Reflect(ClassBuilder<AchievementTracker>& c);
  void Awake() override;
  void Start() override;

  // Sends the achievement to the store and records it; a recorded one is sent again, not written again.
  void Unlock(std::string_view id);
  // Counts one kill of the enemy kind in the live record; reaching one of the kind's thresholds unlocks
  // its achievement. Kinds without a counter count nothing.
  void CheckStatistics(int kind);
  // Title scene only: sends every recorded achievement to the store again, in their fixed order.
  void ResendRecorded();
};

}  // namespace vg
