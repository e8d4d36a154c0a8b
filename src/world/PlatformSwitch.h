#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A platform that works as a switch: landing on it while armed makes it active, leaving it clears
// active. The kind-2 boss's low-jump zone turns it off and releases it.
class PlatformSwitch : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlatformSwitch>& c);

  bool switchEnabled = true;  // setting
  bool armed = false;         // setting
  bool active = false;
  bool released = false;
};

}  // namespace vg
