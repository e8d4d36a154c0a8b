#include "levels/FogRiseZone.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/LeverSwing.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

const Quaternion kHandleUp = Quaternion::Euler(0.0f, 0.0f, 0.0f);
const Quaternion kHandleDown = Quaternion::Euler(LeverSwing::kDownX, LeverSwing::kDownY, LeverSwing::kDownZ);

// A stage with the player, the fog rise zone with its plane, loop clip and two colliders, the three
// levers (each with its handle) and a crate with a child of its own.
class FogRiseZoneTest : public PlayerTest {
 protected:
  void EnterZone(Vector3 planeAt) {
    rig = Enter({}, [&](PlayerRig&) {
      zone = Spawn<FogRiseZone>("FogRise");
      zone->plane = &GameObject::Create("FogPlane")->transform();
      zone->plane->SetPosition(planeAt);
      zone->loopClip = AudioClip::Create("PlaneLoop", 5.0f);
      zone->colliders = {Spawn<BoxCollider>("BlockA"), Spawn<BoxCollider>("BlockB")};
      for (std::string_view name : {FogRiseZone::kLeverA, FogRiseZone::kLeverB, FogRiseZone::kLeverC})
        levers.push_back(WithHandle(std::string(name)));
      crate = WithHandle("Crate");
    });
  }
  Ref<GameObject> WithHandle(const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name);
    const Ref<GameObject> handle = GameObject::Create(name + "Handle");
    handle->transform().SetParent(&object->transform(), false);
    return object;
  }
  Ref<Transform> Handle(const Ref<GameObject>& lever) const { return lever->transform().GetChild(0); }
  bool CollidersOn() const { return zone->colliders[0]->enabled() && zone->colliders[1]->enabled(); }
  float PlaneY() const { return zone->plane->position().y; }
  bool LoopPlaying() const {
    for (const Ref<AudioSource>& loop : audio.loops)
      if (loop->isPlaying() && loop->clip() == zone->loopClip) return true;
    return false;
  }
  // The swing takes a second; a frame more and the plane has had its first update.
  void SwingEnds() { Seconds(1.05f); }

  PlayerRig rig;
  Ref<FogRiseZone> zone;
  std::vector<Ref<GameObject>> levers;  // A, B, C
  Ref<GameObject> crate;
};

TEST_F(FogRiseZoneTest, ALeverSwingsWithTheCollidersOffThenThePlaneTravelsAndArrives) {
  EnterZone({3.0f, 26.5f, 2.0f});
  ClipsPlayed played;
  zone->OnObjectHit(*levers[0]);
  EXPECT_FALSE(CollidersOn());
  EXPECT_FALSE(zone->moving);
  Seconds(0.25f);
  EXPECT_NE(Handle(levers[0])->localRotation(), kHandleUp);
  EXPECT_NE(Handle(levers[0])->localRotation(), kHandleDown);
  SwingEnds();
  EXPECT_EQ(Handle(levers[0])->localRotation(), kHandleDown);
  EXPECT_TRUE(zone->moving);
  EXPECT_TRUE(LoopPlaying());
  EXPECT_GT(PlaneY(), 26.5f);
  Seconds(1.0f);
  EXPECT_LT(PlaneY(), 28.0f) << "a unit a second";
  Seconds(0.6f);
  EXPECT_EQ(zone->plane->position(), Vector3(0.0f, 28.0f, 0.0f));
  EXPECT_FALSE(zone->moving);
  EXPECT_TRUE(CollidersOn());
  EXPECT_FALSE(LoopPlaying());
  ASSERT_FALSE(played.Names().empty());
  EXPECT_EQ(played.Names().front(), ClipAt(rig.sounds->impactClips, LeverSwing::kPullClip)->name());
}

TEST_F(FogRiseZoneTest, TheLeversInTurn) {
  struct Case {
    const char* name;
    Vector3 planeAt;
    int previous = -1;  // the lever used last before
    int lever = 0;
    float seconds = 0.0f;  // after the swing
    bool poseAfter = false;  // the pose begins once the plane has moved a second
    Vector3 end;  // y unused where the pose stops the plane: it stays where it stopped
    bool collidersOn = true;
    bool moving = false;
  };
  const Case cases[] = {
      {.name = "A after C: placed at 28 at once", .planeAt = {0, 40, 0}, .previous = 2, .lever = 0,
       .end = {0, 28, 0}},
      {.name = "B lowers to the ground", .planeAt = {4, 3, -1}, .lever = 1, .seconds = 3.2f, .end = {0, 0, 0}},
      {.name = "B stopped for good by the pose", .planeAt = {4, 3, -1}, .lever = 1, .seconds = 5.0f,
       .poseAfter = true, .end = {4, 0, -1}, .collidersOn = false},
      {.name = "C raises to 40", .planeAt = {0, 38.5f, 0}, .lever = 2, .seconds = 1.6f, .end = {0, 40, 0}},
      {.name = "the same lever again keeps the target", .planeAt = {0, 28, 0}, .previous = 0, .lever = 0,
       .end = {0, 28, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levers.clear();
    EnterZone(c.planeAt);
    if (c.previous >= 0) {
      zone->hitA = c.previous == 0;
      zone->hitC = c.previous == 2;
      zone->target = Vector3(0.0f, c.planeAt.y, 0.0f);
      zone->mode = FogRiseZone::kRise;
    }
    zone->OnObjectHit(*levers[static_cast<std::size_t>(c.lever)]);
    EXPECT_FALSE(CollidersOn());
    SwingEnds();
    float stoppedAt = 0.0f;
    if (c.poseAfter) {
      Seconds(1.0f);
      rig.animation->isDead = true;
      Frame(kStep);
      rig.animation->isDead = false;
      stoppedAt = PlaneY();
      EXPECT_LT(stoppedAt, c.planeAt.y);
    }
    Seconds(c.seconds);
    EXPECT_NEAR(zone->plane->position().x, c.end.x, 1e-4f);
    EXPECT_EQ(PlaneY(), c.poseAfter ? stoppedAt : c.end.y);
    EXPECT_NEAR(zone->plane->position().z, c.end.z, 1e-4f);
    EXPECT_EQ(CollidersOn(), c.collidersOn);
    EXPECT_EQ(zone->moving, c.moving);
    EXPECT_FALSE(LoopPlaying());
    EXPECT_EQ(zone->hitA, c.lever == 0);
    EXPECT_EQ(zone->hitB, c.lever == 1);
    EXPECT_EQ(zone->hitC, c.lever == 2);
  }
}

TEST_F(FogRiseZoneTest, AHitDuringTheTravelTurnsThePlaneAtOnce) {
  EnterZone({0.0f, 10.0f, 0.0f});
  zone->OnObjectHit(*levers[2]);
  SwingEnds();
  Seconds(1.0f);
  const float turnedAt = PlaneY();
  zone->OnObjectHit(*levers[1]);
  EXPECT_EQ(zone->mode, FogRiseZone::kSink);
  EXPECT_FALSE(CollidersOn());
  Seconds(0.5f);
  EXPECT_LT(PlaneY(), turnedAt) << "the travel goes on toward the new target without the swing";
}

TEST_F(FogRiseZoneTest, ObjectsOtherThanTheLeversAreIgnored) {
  EnterZone({0.0f, 5.0f, 0.0f});
  ClipsPlayed played;
  zone->OnObjectHit(*crate);
  EXPECT_TRUE(CollidersOn());
  Seconds(1.5f);
  EXPECT_EQ(Handle(crate)->localRotation(), kHandleUp);
  EXPECT_FALSE(zone->moving);
  EXPECT_EQ(PlaneY(), 5.0f);
  EXPECT_TRUE(played.Names().empty());
  EXPECT_FALSE(zone->hitA || zone->hitB || zone->hitC);
}

TEST_F(FogRiseZoneTest, TheOrangeFogSwitch) {
  EnterZone({});
  RenderSettings::SetFogMode(FogMode::Exponential);
  zone->SetFog(true);
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  EXPECT_EQ(RenderSettings::fogStartDistance(), -20.0f);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 10.0f);
  EXPECT_EQ(RenderSettings::fogColor(), Color(1.0f, 0.68235296f, 0.0f, 1.0f));
  RenderSettings::SetFogEndDistance(55.0f);
  zone->SetFog(false);
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 55.0f);
}

}  // namespace
}  // namespace vg::test
