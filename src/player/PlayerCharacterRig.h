#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The hub's third-person character. For now its presence and its control switch.
class PlayerCharacterRig : public MonoBehaviour, public Singleton<PlayerCharacterRig> {
 public:
  static void Reflect(ClassBuilder<PlayerCharacterRig>& c);
  void Awake() override;

  // The character may be steered.
  bool controlEnabled = true;
};

}  // namespace vg
