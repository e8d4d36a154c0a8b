#pragma once

#include "platform/core/Core.h"

namespace vg {

// The boss controller. For now its presence and which boss it is.
class Boss : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Boss>& c);
  void Awake() override;

  static inline Ref<Boss> instance;

  int kind = 0;  // 0 to 5
};

}  // namespace vg
