#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/WeatherController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerEquipment.h"
#include "services/GameScenes.h"
#include "services/SoundSet.h"
#include "support/levels/LightingFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

constexpr Color kGrey{0.3764706f, 0.3764706f, 0.3764706f, 1.0f};
constexpr int kSecond = 64;  // frames of 1/64 s

// A lit stage with the lights-out switch (an animator with the state integer and a sound set whose third
// slot is its clip), its two blockers and the slide at a given x.
class WeatherControllerTest : public LightingTest {
 protected:
  struct Weather {
    Ref<WeatherController> controller;
    Ref<Transform> slide;
    Ref<GameObject> switchObject;
    Ref<Animator> switchAnimator;
    Ref<BoxCollider> blockerA, blockerB;
  };

  void LoadWeather(float slideX = 400.0f, LightingOptions options = {}) {
    options.extra = [this, slideX] { BuildWeather(slideX); };
    LoadLit(GameScenes::kFirstStage, options);
    RenderSettings::SetFog(true);  // as the stage's fog zones have it
  }

  // The scene as the lights-out switch leaves it, the sun faded out.
  void GoDark() {
    w.controller->LightsOut();
    Frames(kSecond, kFrame);
  }

  Weather w;

 private:
  void BuildWeather(float slideX) {
    w = Weather{};
    w.controller = GameObject::Create("Weather")->AddComponent<WeatherController>();
    w.slide = &GameObject::Create("Slide")->transform();
    w.slide->SetPosition(Vector3(slideX, 2.0f, 0.5f));
    w.controller->slidingObject = w.slide;
    w.switchObject = GameObject::Create("Switch");
    w.switchAnimator = w.switchObject->AddComponent<Animator>();
    w.switchAnimator->SetRuntimeAnimatorController(StateController());
    Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
    clip->SetName("switch");
    w.switchObject->AddComponent<SoundSet>()->clip03 = {clip};
    w.controller->switchObject = w.switchObject;
    w.blockerA = GameObject::Create("Blocker A")->AddComponent<BoxCollider>();
    w.blockerB = GameObject::Create("Blocker B")->AddComponent<BoxCollider>();
    w.controller->blockerA = Ref<Collider>(w.blockerA);
    w.controller->blockerB = Ref<Collider>(w.blockerB);
  }

  static Ref<AnimatorController> StateController() {
    AnimatorControllerData data;
    data.parameters.resize(1);
    data.parameters[0].name = PlayerAnimation::kStateParameter;
    data.parameters[0].type = AnimatorControllerParameterType::Int;
    data.states.resize(1);
    data.states[0].name = "Idle";
    return Object::New<AnimatorController>(std::move(data));
  }
};

// A switch used on an earlier visit starts hidden with both blockers off.
TEST_F(WeatherControllerTest, TheUsedSwitchStaysUsed) {
  for (const bool used : {false, true}) {
    SCOPED_TRACE(used ? "used" : "not yet used");
    SaveManager::current.weatherTriggered = used;
    LoadWeather();
    EXPECT_EQ(WeatherController::instance, w.controller);
    EXPECT_EQ(w.switchObject->activeSelf(), !used);
    EXPECT_EQ(w.blockerA->enabled(), !used);
    EXPECT_EQ(w.blockerB->enabled(), !used);
  }
  SaveManager::current.weatherTriggered = false;
}

TEST_F(WeatherControllerTest, TheSlideSetsOffRightOnlyFromLeftOf400) {
  struct Case {
    float x;
    float direction;
  };
  for (const Case c : {Case{.x = 399.9f, .direction = 1.0f}, Case{.x = 400.0f, .direction = -1.0f},
                       Case{.x = 470.5f, .direction = -1.0f}, Case{.x = 300.0f, .direction = 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.x);
    LoadWeather(c.x);
    w.controller->StartSlide();
    EXPECT_TRUE(w.controller->sliding);
    EXPECT_EQ(w.controller->slideDirection, Vector3(c.direction, 0.0f, 0.0f));
  }
}

// The slide moves 2 units a second and stops exactly at the end it heads for; only the right end while
// dark brings the lights back, the sun to 1.8 even with the player's light in use, and the weather
// comes back only at the top quality.
TEST_F(WeatherControllerTest, TheSlideStopsAtItsEndsAndOnlyTheRightEndRelightsTheDark) {
  struct Case {
    const char* name;
    float from;
    bool dark;
    std::optional<int> quality{};
    float end;
    bool relit = false;
    bool weather = false;   // the weather particles play afterwards
    bool ownLight = false;  // the player's light (item 3) is in use once it is dark
  };
  const std::vector<Case> cases{
      {.name = "right end, lit", .from = 399.0f, .dark = false, .end = 470.5f, .weather = true},
      {.name = "left end, lit", .from = 401.0f, .dark = false, .end = 357.5f, .weather = true},
      {.name = "left end, dark", .from = 401.0f, .dark = true, .end = 357.5f},
      {.name = "right end, dark, no saved quality",
       .from = 399.0f,
       .dark = true,
       .end = 470.5f,
       .relit = true},
      {.name = "right end, dark, quality 3",
       .from = 399.0f,
       .dark = true,
       .quality = 3,
       .end = 470.5f,
       .relit = true},
      {.name = "right end, dark, quality 4",
       .from = 399.0f,
       .dark = true,
       .quality = 4,
       .end = 470.5f,
       .relit = true,
       .weather = true},
      {.name = "right end, dark, the player's light in use",
       .from = 399.0f,
       .dark = true,
       .end = 470.5f,
       .relit = true,
       .ownLight = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadWeather(c.from, {.quality = c.quality});
    if (c.dark) GoDark();
    PlayerEquipment::instance->currentItemType = 3;
    PlayerEquipment::instance->itemActive = c.ownLight;
    const float intensity = lit.sun->intensity();
    w.controller->StartSlide();
    Frames(kSecond / 2, kFrame);
    EXPECT_EQ(w.slide->position().x, c.from + (c.end > c.from ? 1.0f : -1.0f)) << "2 units a second";
    Frames(40 * kSecond, kFrame);
    EXPECT_FALSE(w.controller->sliding);
    EXPECT_EQ(w.slide->position(), Vector3(c.end, 2.0f, 0.5f));
    const bool darkAfter = c.dark && !c.relit;
    EXPECT_EQ(lit.manager->darkness, darkAfter);
    EXPECT_EQ(RenderSettings::fog(), !darkAfter);
    EXPECT_EQ(w.switchObject->activeSelf(), !c.relit);
    EXPECT_EQ(lit.weather->isPlaying(), c.weather);
    if (c.relit) {
      EXPECT_EQ(lit.manager->ambientColor, kGrey);
      EXPECT_EQ(RenderSettings::ambientLight(), kGrey);
      EXPECT_EQ(lit.sun->intensity(), WeatherController::kLitSunIntensity);
    } else {
      EXPECT_EQ(lit.sun->intensity(), intensity) << "the light stays as it was";
    }
  }
}

// The switch animates and sounds; two seconds later the scene goes dark, and the sun fades out over a
// second unless the player's own light (item 3) is in use, which leaves the sun as it is while the rest
// still changes.
TEST_F(WeatherControllerTest, TheSwitchPutsTheLightsOutTwoSecondsLater) {
  for (const bool ownLight : {false, true}) {
    SCOPED_TRACE(ownLight ? "with the player's light in use" : "without it");
    LoadWeather();
    const ClipsPlayed played;
    PlayerEquipment::instance->currentItemType = 3;
    PlayerEquipment::instance->itemActive = ownLight;
    w.controller->StartCoroutine(WeatherController::kLightsOffSequence);
    EXPECT_EQ(w.switchAnimator->GetInteger(PlayerAnimation::kStateParameter), 4);
    EXPECT_THAT(played.Names(), ElementsAre("switch"));
    Frames(2 * kSecond - 1, kFrame);
    EXPECT_FALSE(lit.manager->darkness);
    EXPECT_TRUE(RenderSettings::fog());
    Frame(kFrame);
    EXPECT_TRUE(lit.manager->darkness);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FALSE(lit.weather->isPlaying());
    EXPECT_EQ(lit.manager->ambientColor, Color::black());
    EXPECT_EQ(RenderSettings::ambientLight(), Color::black());
    Frames(kSecond, kFrame);
    EXPECT_EQ(lit.sun->intensity(), ownLight ? kSunIntensity : 0.0f);
    EXPECT_TRUE(w.switchObject->activeSelf()) << "the switch stays until the lights come back";
  }
}

// Lights out is also a message by name. The fade eases from the light's intensity of each frame, so
// it is past a single ease's halfway mark at half time.
TEST_F(WeatherControllerTest, LightsOutByMessageAndTheFadeCompounds) {
  LoadWeather();
  w.controller->gameObject().SendMessage(WeatherController::kLightsOut);
  EXPECT_TRUE(lit.manager->darkness);
  Frames(kSecond, kFrame);
  EXPECT_EQ(lit.sun->intensity(), 0.0f);

  w.controller->LightsOn();
  EXPECT_FALSE(lit.manager->darkness);
  Frames(kSecond / 2, kFrame);
  EXPECT_GT(lit.sun->intensity(), Mathf::SmoothStep(0.0f, WeatherController::kLitSunIntensity, 0.5f));
  EXPECT_LT(lit.sun->intensity(), WeatherController::kLitSunIntensity);
}

}  // namespace
}  // namespace vg::test
