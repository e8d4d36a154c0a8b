#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"
#include "services/GameTags.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// Raises one of the player's four zone flags while a collider with its tag is inside. Zones of one kind
// share the flag: leaving any of them clears it.
class ZoneFlagTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ZoneFlagTrigger>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int zoneKind = 0;                 // setting: the flag 0 to 3; any other does nothing
  std::string zoneTag{kPlayerTag};  // setting: the tag of the colliders that count

 private:
  void SetFlag(const Collider& other, bool on) const;
};

}  // namespace vg
