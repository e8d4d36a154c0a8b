#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

// The post-effect kit's component on the camera. Headless it only keeps its switch; the last one woken
// is the instance until it is destroyed.
class Beautify : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Beautify>& c);

  static Ref<Beautify> instance();

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;
};

}  // namespace vg
