#include <gtest/gtest.h>

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "player/AnimatorIntSetter.h"
#include "player/PlayerAnimation.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

class AnimatorIntSetterTest : public GameTest {};

// Before the first frame the figure's animator shows the setter's state: 3 unless the scene says other.
TEST_F(AnimatorIntSetterTest, SetsItsStateBeforeTheFirstFrame) {
  for (const int state : {3, 44}) {
    SCOPED_TRACE(state);
    Ref<Animator> animator;
    LoadScene(3, [&] {
      Ref<GameObject> figure = GameObject::Create("Figure");
      animator = figure->AddComponent<Animator>();
      AnimatorControllerData data;
      data.parameters.resize(1);
      data.parameters[0].name = PlayerAnimation::kStateParameter;
      data.parameters[0].type = AnimatorControllerParameterType::Int;
      data.states.resize(1);
      data.states[0].name = "Any";
      animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(std::move(data)));
      const Ref<AnimatorIntSetter> setter = figure->AddComponent<AnimatorIntSetter>();
      if (state != 3) setter->state = state;
    });
    animator->SetInteger(PlayerAnimation::kStateParameter, 0);
    Frame();
    EXPECT_EQ(animator->GetInteger(PlayerAnimation::kStateParameter), state);
  }
}

}  // namespace
}  // namespace vg::test
