#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// An exit zone of the hub: while the character stands in it, a hint offers the way to another scene,
// which the interact action or the hint panel's button then takes (the director does the leaving).
class AreaEntryTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<AreaEntryTrigger>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int targetScene = 0;  // setting: the scene build index the exit loads
  int entryRoom = 0;    // setting: the room to start in there
  int entryType = 0;    // setting: the spawn kind there
  std::string hintKey;  // setting: the hint's localization key

 private:
  // The character, while the director hands it control (not during a sequence or an exit).
  static bool Counts(const Collider& other);
};

}  // namespace vg
