#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/CameraSnap.h"
#include "camera/DepthTextureEnabler.h"
#include "camera/FloatingOrigin.h"
#include "camera/FollowCamera.h"
#include "camera/ReflectionProbeFollower.h"
#include "levels/ParentSwapSequence.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ReflectionProbe.h"
#include "player/PlayerController.h"
#include "services/GameTags.h"
#include "support/GameTest.h"
#include "support/services/AudioRig.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CameraUtilitiesTest : public GameTest {
 protected:
  static Ref<Camera> MakeMainCamera(Vector3 position) {
    Ref<GameObject> object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    return object->AddComponent<Camera>();
  }
};

class CameraSnapTest : public CameraUtilitiesTest {
 protected:
  void SetUp() override {
    CameraUtilitiesTest::SetUp();
    LoadScene(23, [this] {
      AudioRig::Build();
      main = MakeMainCamera(Vector3(0.0f, 3.0f, -7.0f));
      follow = main->gameObject().AddComponent<FollowCamera>();
      sequence = Spawn<ParentSwapSequence>("Puzzle");
      for (const char* name : {"Snap", "Bounce", "Gate", "Waypoint", "Turn"})
        sequence->clips.push_back(AudioClip::Create(name, 1.0f));
      for (int i = 0; i < ParentSwapSequence::kMoverCount; ++i) {
        const Ref<GameObject> gate = GameObject::Create("Gate" + std::to_string(i));
        gate->transform().SetPosition(GateStart(i));
        sequence->movers.push_back(&gate->transform());
      }
      const Ref<GameObject> holder = GameObject::Create("UnlockHolder");
      sequence->unlockComponent = Spawn<BoxCollider>("Unlock", &holder->transform());
      player = Spawn<PlayerController>("Player");
      player->gameObject().SetTag(std::string(kPlayerTag));
      player->SetEnabled(false);  // only its transform is read
      player->transform().SetPosition(Vector3(650.0f, 1.0f, 0.0f));
      playerCollider = player->gameObject().AddComponent<BoxCollider>();
      otherCollider = Spawn<BoxCollider>("Crate");
      snap = Spawn<CameraSnap>("Snap Zone");
    });
    Frame(kSlowStep);  // the puzzle's start marks the gates' points
  }

  // Four frames to a second, so that a gate's one-second move is still short of its point one frame early.
  static constexpr float kSlowStep = 0.25f;
  static Vector3 GateStart(int i) { return Vector3(600.0f + 10.0f * static_cast<float>(i), 20.0f, 0.0f); }
  float GateHeight(int i) const { return sequence->movers[static_cast<std::size_t>(i)]->position().y; }
  static constexpr float kLowered = 12.0f;

  Ref<Camera> main;
  Ref<FollowCamera> follow;
  Ref<ParentSwapSequence> sequence;
  Ref<PlayerController> player;
  Ref<BoxCollider> playerCollider;
  Ref<BoxCollider> otherCollider;
  Ref<CameraSnap> snap;
};

TEST_F(CameraSnapTest, EnteringParksTheCameraAndLeavingHandsItBackBesideThePlayer) {
  ClipsPlayed played;
  snap->OnTriggerEnter(*playerCollider);
  EXPECT_FALSE(follow->enabled());
  EXPECT_EQ(main->transform().position(), Vector3(663.0f, 0.0f, -25.0f));
  EXPECT_THAT(played.Names(), ElementsAre("Snap", "Gate"));
  Frame(kSlowStep);
  const float lowering = GateHeight(0);
  EXPECT_LT(lowering, GateStart(0).y) << "gate 0 heads for its lowered point";
  EXPECT_EQ(GateHeight(1), GateStart(1).y);

  player->transform().SetPosition(Vector3(670.0f, 1.5f, 0.0f));
  snap->OnTriggerExit(*playerCollider);
  EXPECT_EQ(main->transform().position(), Vector3(671.0f, 3.5f, -7.0f));
  EXPECT_TRUE(follow->enabled());
  EXPECT_THAT(played.Names(), ElementsAre("Snap", "Gate")) << "no snap sound on leaving";
  Frame(kSlowStep);
  EXPECT_GT(GateHeight(0), lowering) << "and back up";
  EXPECT_THAT(log().Messages(LogLevel::Error), IsEmpty());
}

TEST_F(CameraSnapTest, OnlyThePlayerCountsAndASecondEntryStartsTheMoveAgain) {
  ClipsPlayed played;
  snap->OnTriggerEnter(*otherCollider);
  snap->OnTriggerExit(*otherCollider);
  EXPECT_TRUE(follow->enabled());
  EXPECT_EQ(main->transform().position(), Vector3(0.0f, 3.0f, -7.0f));
  EXPECT_THAT(played.Names(), IsEmpty());
  Frame(kSlowStep);
  EXPECT_EQ(GateHeight(0), GateStart(0).y);

  snap->OnTriggerEnter(*playerCollider);
  Frames(2, kSlowStep);
  follow->SetEnabled(true);
  const float stood = GateHeight(0);
  snap->OnTriggerEnter(*playerCollider);
  EXPECT_FALSE(follow->enabled()) << "switched off again";
  EXPECT_EQ(GateHeight(0), stood) << "the move starts again from where the gate stands";
  Frames(3, kSlowStep);
  EXPECT_GT(GateHeight(0), kLowered) << "past a second after the first entry, still on its way";
  EXPECT_LT(GateHeight(0), stood);
  Frame(kSlowStep);
  EXPECT_EQ(GateHeight(0), kLowered) << "a second after the second entry";
  snap->OnTriggerExit(*playerCollider);
  EXPECT_TRUE(follow->enabled());
  EXPECT_THAT(log().Messages(LogLevel::Error), IsEmpty());
}

TEST_F(CameraUtilitiesTest, FloatingOriginShiftsTheRootOnlyBeyondTheDistance) {
  struct Case {
    const char* name;
    Vector3 camera;  // inside the root, which starts at the origin
    Vector3 root;
  };
  const Case cases[] = {
      {.name = "on the limit", .camera = {100.0f, 5.0f, 0.0f}, .root = {0.0f, 0.0f, 0.0f}},
      {.name = "beyond it", .camera = {120.0f, 5.0f, 50.0f}, .root = {-120.0f, 0.0f, -50.0f}},
      {.name = "height does not count", .camera = {0.0f, 500.0f, 0.0f}, .root = {0.0f, 0.0f, 0.0f}},
      {.name = "diagonally", .camera = {-80.0f, 1.0f, -80.0f}, .root = {80.0f, 0.0f, 80.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadScene(23, [] {});
    Ref<FloatingOrigin> origin = Spawn<FloatingOrigin>("World");
    Ref<Camera> camera = MakeMainCamera(c.camera);
    camera->transform().SetParent(Ref<Transform>(&origin->transform()), true);
    origin->watchedObject = camera;
    Frame();
    EXPECT_EQ(origin->transform().position(), c.root);
    EXPECT_EQ(camera->transform().position(), c.camera + c.root);
    Frame();
    EXPECT_EQ(origin->transform().position(), c.root) << "once back, no further shift";
  }
}

TEST_F(CameraUtilitiesTest, FloatingOriginWatchesTheMainCameraForAMissingOrInactiveObject) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "no watched object" : "an inactive watched object");
    LoadScene(23, [] {});
    Ref<FloatingOrigin> origin = Spawn<FloatingOrigin>("World");
    Ref<Transform> watched(&GameObject::Create("Boat")->transform());
    if (!missing) {
      origin->watchedObject = watched;
      watched->gameObject().SetActive(false);
    }
    Frame();
    EXPECT_EQ(log().Count(LogLevel::Info, FloatingOrigin::kNoMainCameraText), 1);
    EXPECT_EQ(origin->transform().position(), Vector3(0.0f, 0.0f, 0.0f));

    MakeMainCamera(Vector3(0.0f, 2.0f, 150.0f));
    Frame();
    EXPECT_EQ(origin->transform().position(), Vector3(0.0f, 0.0f, -150.0f));
    EXPECT_EQ(Errors(), "");
    log().Clear();
  }
}

TEST_F(CameraUtilitiesTest, TheProbeFollowsTheCamerasMirrorImageAndRendersEveryFrame) {
  Ref<Camera> camera = MakeMainCamera(Vector3(2.0f, 3.0f, -7.0f));
  Ref<ReflectionProbe> probe = Spawn<ReflectionProbe>("Probe");
  Ref<ReflectionProbeFollower> follower = probe->gameObject().AddComponent<ReflectionProbeFollower>();
  Frame();
  EXPECT_EQ(follower->probe, probe);
  EXPECT_EQ(probe->transform().position(), Vector3(2.0f, -3.0f, -7.0f));
  camera->transform().SetPosition(Vector3(5.0f, -1.0f, 4.0f));
  Frames(2);
  EXPECT_EQ(probe->transform().position(), Vector3(5.0f, 1.0f, 4.0f));
  EXPECT_EQ(probe->renderCount(), 3);
}

TEST_F(CameraUtilitiesTest, TheProbeFollowerWarnsOnceAboutWhatIsMissingAndThenWaits) {
  struct Case {
    const char* name;
    bool withCamera;
    bool withProbe;
    const char* warning;
  };
  const Case cases[] = {
      {.name = "no main camera", .withCamera = false, .withProbe = true, .warning = "no main camera"},
      {.name = "no probe", .withCamera = true, .withProbe = false, .warning = "no reflection probe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadScene(3, [] {});
    log().Clear();
    if (c.withCamera) MakeMainCamera(Vector3(2.0f, 3.0f, -7.0f));
    Ref<GameObject> object = GameObject::Create("Probe");
    Ref<ReflectionProbe> probe;
    if (c.withProbe) probe = object->AddComponent<ReflectionProbe>();
    object->AddComponent<ReflectionProbeFollower>();
    Frames(5);
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(log().Count(LogLevel::Warning, "ReflectionProbeFollower"), 1);
    EXPECT_EQ(log().Count(LogLevel::Warning, c.warning), 1);
    if (probe) {
      EXPECT_EQ(probe->renderCount(), 0);
    }
  }
}

TEST_F(CameraUtilitiesTest, DepthTextureEnablerAddsTheDepthFlagAtStartAndOnEveryEnable) {
  Ref<Camera> camera = MakeMainCamera(Vector3());
  camera->SetDepthTextureMode(kDepthTextureDepthNormals);
  Ref<DepthTextureEnabler> enabler = camera->gameObject().AddComponent<DepthTextureEnabler>();
  EXPECT_EQ(enabler->depthCamera, camera) << "its own camera, taken on enable";
  EXPECT_EQ(camera->depthTextureMode(), 3) << "depth normals kept";
  camera->SetDepthTextureMode(kDepthTextureNone);
  Frame();
  EXPECT_EQ(camera->depthTextureMode(), kDepthTextureDepth) << "again at start";

  // A camera set elsewhere is the one changed.
  Ref<Camera> other = Spawn<Camera>("Other");
  other->SetDepthTextureMode(kDepthTextureMotionVectors);
  enabler->SetEnabled(false);
  enabler->depthCamera = other;
  enabler->SetEnabled(true);
  EXPECT_EQ(other->depthTextureMode(), kDepthTextureMotionVectors | kDepthTextureDepth);
}

}  // namespace
}  // namespace vg::test
