#pragma once

#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace vg {

class Animation;
class Animator;

// The frame's animation step: every enabled animator and legacy animation advances by the scaled frame
// time and fires its events, before LateUpdate.
class AnimationModule : public EngineModule {
 public:
  AnimationModule();
  ~AnimationModule() override;

  static AnimationModule* Current();

  void AdvanceAnimation(Engine& engine) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Animation& animation);
  void Remove(Animation& animation);

 private:
  std::vector<Ref<Animator>> m_animators;
  std::vector<Ref<Animation>> m_animations;
  // The lists as the step began: events may enable, disable or destroy animators meanwhile.
  std::vector<Ref<Animator>> m_animatorStep;
  std::vector<Ref<Animation>> m_animationStep;
};

}  // namespace vg
