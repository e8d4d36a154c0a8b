#include "levels/cutscenes/HazardSequence.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

constexpr float kStep = 1.0f / 64.0f;
// The bob takes three seconds, the rest eight; the eight slow half-blinks take 16 frames each and the
// 21 fast ones 4 each.
constexpr int kBobFrames = 192;
constexpr int kRestFrames = 512;
constexpr int kBlinkFrames = 8 * 16 + 21 * 4;

// A pooled pickup on a shelf, with its visible child and its holder, placed at (2, 1, 0) and started.
class HazardSequenceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Make();
  }
  void Make() {
    LoadScene(3, [this] {
      holder = &GameObject::Create("Holder")->transform();
      shelf = &GameObject::Create("Shelf")->transform();
      pickup = Spawn<HazardSequence>("Pickup", shelf);
      pickup->holder = holder;
      pickup->spawnPrefab = GameObject::Create("Sparkle");
      const Ref<MeshRenderer> look = Spawn<MeshRenderer>("Look", &pickup->transform());
      look->SetSharedMaterial(Object::New<Material>());
    });
    Frame(kStep);
    material = pickup->transform().GetChild(0)->GetComponent<MeshRenderer>()->material();
    pickup->transform().SetPosition(Vector3(2.0f, 1.0f, 0.0f));
    pickup->StartCoroutine(HazardSequence::kPickupStartName);
  }
  float Y() const { return pickup->transform().position().y; }
  bool InHolder() const { return pickup->transform().parent() == holder && !pickup->gameObject().activeSelf(); }
  void Run(int frames) { Frames(frames, kStep); }

  RunTraceRecorder trace;  // from before the start
  Ref<Transform> holder;
  Ref<Transform> shelf;
  Ref<HazardSequence> pickup;
  Ref<Material> material;
};

TEST_F(HazardSequenceTest, BobsUpAndBackRestsThenBlinksOutClearIntoItsHolder) {
  struct Point {
    int frame;  // since the start
    float y;
  };
  const Point path[] = {{.frame = 0, .y = 1.25f},   {.frame = 32, .y = 1.625f}, {.frame = 64, .y = 2.0f},
                        {.frame = 128, .y = 1.625f}, {.frame = 192, .y = 1.25f}};
  int at = 0;
  for (const Point& p : path) {
    SCOPED_TRACE(p.frame);
    Run(p.frame - at);
    at = p.frame;
    EXPECT_FLOAT_EQ(Y(), p.y);
    EXPECT_EQ(material->color(), Color::white()) << "the bob leaves the colour";
  }
  Run(kRestFrames - 2);
  EXPECT_EQ(material->color(), Color::white()) << "still resting";
  Run(10);
  EXPECT_LT(material->color().a, 1.0f) << "the first half-blink fades";
  EXPECT_TRUE(pickup->gameObject().activeSelf());
  Run(kBlinkFrames - 12);
  EXPECT_TRUE(pickup->gameObject().activeSelf()) << "the last half-blinks still run";
  Run(6);
  EXPECT_EQ(material->color(), Color::clear());
  EXPECT_TRUE(InHolder());
  EXPECT_FLOAT_EQ(Y(), 1.25f);
  EXPECT_THAT(trace.notes(), ElementsAre("pickup: Pickup bobs up at x 2", "pickup: Pickup blinks out",
                                         "pickup: Pickup is back in its holder"));
  EXPECT_EQ(Errors(), "");
}

// A touch at any time leaves the effect where the pickup is and returns it at once; nothing follows.
TEST_F(HazardSequenceTest, ATouchReturnsItAtOnceAndNothingFollows) {
  struct Case {
    std::string_view name;
    int frames;  // before the touch
    Color colour;  // at the touch, and after
  };
  const Case cases[] = {
      {.name = "bobbing", .frames = 64, .colour = Color::white()},
      {.name = "resting", .frames = kBobFrames + 100, .colour = Color::white()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    Run(c.frames);
    const Vector3 touched = pickup->transform().position();
    pickup->Restart();
    EXPECT_TRUE(InHolder());
    const Ref<GameObject> left = GameObject::Find("Sparkle(Clone)");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->transform().position(), touched);
    pickup->gameObject().SetActive(true);  // shown again by other means: no routine is left to move it
    Run(kRestFrames + kBlinkFrames + 64);
    EXPECT_EQ(pickup->transform().position(), touched);
    EXPECT_EQ(material->color(), c.colour);
    EXPECT_TRUE(pickup->gameObject().activeSelf());
  }
}

// Switched off by other means during the blink, it is not taken back into the holder.
TEST_F(HazardSequenceTest, SwitchedOffMeanwhileItStaysWhereItIs) {
  for (const bool shelfOff : {false, true}) {
    SCOPED_TRACE(shelfOff ? "its shelf" : "itself");
    Make();
    Run(kBobFrames + kRestFrames + 40);
    (shelfOff ? shelf->gameObject() : pickup->gameObject()).SetActive(false);
    Run(kBlinkFrames);
    EXPECT_EQ(pickup->transform().parent(), shelf);
  }
}

}  // namespace
}  // namespace vg::test
