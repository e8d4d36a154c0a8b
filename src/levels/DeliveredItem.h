#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The item brought to the goal zone.
class DeliveredItem : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<DeliveredItem>& c);

  bool inTransit = false;  // set by whoever carries it; the goal zone clears it
};

}  // namespace vg
