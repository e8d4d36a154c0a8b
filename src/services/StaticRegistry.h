#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// Counts a run-wide statistic in the save record for the enemies.
class StaticRegistry : public MonoBehaviour, public Singleton<StaticRegistry> {
 public:
  static void Reflect(ClassBuilder<StaticRegistry>& c);
  void Awake() override;

  // Adds 1 to the live record's registry counter.
  void IncrementCounter();
};

}  // namespace vg
