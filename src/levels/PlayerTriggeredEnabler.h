#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

class Collider;

// Lets its object's animation run only while the player is near, and only at the top graphics quality;
// a quality changed while the player is inside counts from the next entry.
class PlayerTriggeredEnabler : public MonoBehaviour {
 public:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Animate(const Collider& other, bool on) const;
};

}  // namespace vg
