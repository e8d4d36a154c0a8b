#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The boss controller. For now its presence and which boss it is.
class Boss : public MonoBehaviour, public Singleton<Boss> {
 public:
  static void Reflect(ClassBuilder<Boss>& c);
  void Awake() override;

  int kind = 0;  // 0 to 5
};

}  // namespace vg
