#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The hub companion. For now the refresh its story steps call.
class CompanionFollower : public MonoBehaviour, public Singleton<CompanionFollower> {
 public:
  static void Reflect(ClassBuilder<CompanionFollower>& c);
  void Awake() override;

  // Shows the companion as the save record's companion stage has it.
  void RefreshFromSave();
};

}  // namespace vg
