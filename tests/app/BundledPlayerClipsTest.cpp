#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/AnimatorController.h"
#include "player/PlayerEventRouter.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"
#include "world/FootstepEventMarker.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The bundled scenes' player: its animator as content/animators/player.json has it, and the event
// router on the model, which the clips' events reach.
class BundledPlayerClipsTest : public PlayerTest {
 protected:
  static std::optional<AnimatorControllerData> BundledPlayerAnimator(std::string& error) {
    std::ifstream file(VG_CONTENT_DIR "/animators/player.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return AnimatorController::Parse(text, "animators/player.json", error);
  }

  PlayerRig EnterWithBundledClips(const std::function<void(PlayerRig&)>& extra = {}) {
    std::string error;
    const std::optional<AnimatorControllerData> bundled = BundledPlayerAnimator(error);
    EXPECT_TRUE(bundled) << error;
    return Enter({}, [&](PlayerRig& built) {
      built.animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(*bundled));
      built.model->AddComponent<PlayerEventRouter>();
      if (extra) extra(built);
    });
  }
};

// The bundled animator shows the poses the player's death, vanishing, crushing, reaching and crouching
// set, beside the hurt and slide poses.
TEST_F(BundledPlayerClipsTest, TheBundledPlayerAnimatorHasThePosesTheCodeSets) {
  std::string error;
  const std::optional<AnimatorControllerData> bundled = BundledPlayerAnimator(error);
  ASSERT_TRUE(bundled) << error;
  for (const int state : {28, 36, 43, 51, 53, 18, 50, 90, 91, 71, 77}) {
    EXPECT_GE(bundled->SelectedState(state), 0) << "state " << state;
  }
}

// The bundled slides end with their clip's event: the player gets its actions back just before the clip
// ends, in either slide; a dead player's slide is not ended.
TEST_F(BundledPlayerClipsTest, TheSlidesEventEndsTheSlide) {
  struct Case {
    std::string_view name;
    int slides;  // started before this one
    bool dead;
    bool ends;
  };
  const Case cases[] = {
      {.name = "slide", .slides = 0, .dead = false, .ends = true},
      {.name = "the other slide", .slides = 1, .dead = false, .ends = true},
      {.name = "dead", .slides = 0, .dead = true, .ends = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithBundledClips();
    Seconds(0.25f);  // settled on the ground: a landing ends any interaction itself
    for (int i = 0; i < c.slides; ++i) {
      rig.animation->StartSlide();
      Seconds(1.0f);
    }
    if (c.dead) rig.animation->isDead = true;
    rig.animation->StartSlide();
    EXPECT_EQ(rig.State(), c.slides == 0 ? 71 : 77);
    Seconds(0.5f);
    EXPECT_TRUE(rig.controller->isInteracting) << "not yet";
    EXPECT_FALSE(rig.actions->actionsEnabled);
    Seconds(0.25f);
    EXPECT_EQ(rig.controller->isInteracting, !c.ends);
    EXPECT_EQ(rig.actions->actionsEnabled, c.ends);
    EXPECT_EQ(Errors(), "");
  }
}

// A death by a hit plays its clip to the end, whose event restarts the level from the checkpoint: the
// front death (also the crush) is a short fall, the back death a second long.
TEST_F(BundledPlayerClipsTest, TheDeathClipsEndRestartsTheLevel) {
  struct Case {
    std::string_view name;
    int reaction;
    int deathState;
    int framesBefore;  // frames of 1/64 s without the restart
  };
  const Case cases[] = {
      {.name = "from in front", .reaction = 18, .deathState = 51, .framesBefore = 2},
      {.name = "from behind", .reaction = 50, .deathState = 28, .framesBefore = 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithBundledClips();
    Seconds(0.25f);
    RunTraceRecorder trace;
    rig.status->health = 1.0f;
    rig.status->TakeDamage(1.0f, c.reaction);
    EXPECT_EQ(rig.State(), c.deathState);
    Frames(c.framesBefore, kStep);
    EXPECT_THAT(trace.notes(), Not(Contains("restart: from the last checkpoint"))) << "not yet";
    Frames(2, kStep);
    EXPECT_THAT(trace.notes(), Contains("player: death ends: restart from the checkpoint"));
    EXPECT_THAT(trace.notes(), Contains("restart: from the last checkpoint"));
    EXPECT_EQ(Errors(), "");
  }
}

// The run clip's footsteps sound the ground's group where the player carries the footstep marker.
TEST_F(BundledPlayerClipsTest, TheRunClipsFootstepsSound) {
  const PlayerRig rig = EnterWithBundledClips([this](PlayerRig& built) {
    built.player->AddComponent<FootstepEventMarker>();
    Ref<AudioClip> step = Object::New<AudioClip>(0.2f);
    step->SetName("step");
    audio.manager->clipGroups[0] = {step};
  });
  Seconds(0.25f);
  audio.manager->currentGroup = 0;
  ClipsPlayed played;
  rig.animation->SetState(2);
  Seconds(0.8f);
  EXPECT_EQ(played.Names(), (std::vector<std::string>{"step", "step"}));
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
