#include <string>

#include <gtest/gtest.h>

#include "camera/GrabCameraA.h"
#include "camera/GrabCameraB.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

// The rates are checked at frames of 0.01 s.
constexpr float kStepDt = 0.01f;

class GrabCameraTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Screen::SetResolution(1920, 1080, true);
  }

  Ref<Camera> MakeMainCamera() {
    Ref<GameObject> object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->SetLayer(3);
    Ref<Camera> camera = object->AddComponent<Camera>();
    camera->SetDepth(2.0f);
    camera->SetFieldOfView(40.0f);
    object->transform().SetPosition(Vector3(4.0f, 3.0f, -7.0f));
    object->transform().SetRotation(Quaternion::Euler(10.0f, 20.0f, 0.0f));
    return camera;
  }

  // A main camera and a GrabCameraA with these rates, through its first frame.
  Ref<GrabCameraA> StartA(int movingRate, int idleRate) {
    main = MakeMainCamera();
    Ref<GrabCameraA> grab = Spawn<GrabCameraA>("Water");
    grab->movingRate = movingRate;
    grab->idleRate = idleRate;
    Frame(kStepDt);
    return grab;
  }

  Ref<GrabCamera> SpawnVariant(bool variantA) {
    if (variantA) return Spawn<GrabCameraA>("Water");
    return Spawn<GrabCameraB>("Water");
  }

  static int GrabObjectCount() {
    int count = 0;
    for (const Ref<GameObject>& object : Object::FindObjectsOfType<GameObject>())
      count += object->name() == GrabCamera::kGrabObjectName;
    return count;
  }

  // Renders of the grab camera over the frames, with the main camera moved (or turned) every frame when
  // asked.
  int Renders(const GrabCamera& grab, int frames, bool move = false, bool turn = false) {
    const int before = grab.grabCamera->renderCount();
    for (int i = 0; i < frames; ++i) {
      Transform& view = main->transform();
      if (move) view.SetPosition(view.position() + Vector3(0.1f, 0.0f, 0.0f));
      if (turn) view.Rotate(Vector3(0.0f, 1.0f, 0.0f));
      Frame(kStepDt);
    }
    return grab.grabCamera->renderCount() - before;
  }

  Ref<Camera> main;
};

TEST_F(GrabCameraTest, SetUpCopiesTheMainCameraIntoAHalfSizeTextureEveryShaderSees) {
  for (const bool variantA : {true, false}) {
    SCOPED_TRACE(variantA ? "GrabCameraA" : "GrabCameraB");
    LoadScene(3, [] {});
    main = MakeMainCamera();
    Ref<GrabCamera> grab = SpawnVariant(variantA);
    grab->resolutionScale = 0.5f;
    grab->textureFormat = RenderTextureFormat::ARGBHalf;
    grab->textureFilter = FilterMode::Trilinear;
    grab->grabRenderingPath = RenderingPath::Forward;
    RunTraceRecorder trace;
    Frame(kStepDt);

    ASSERT_TRUE(grab->grabObject);
    EXPECT_EQ(grab->grabObject->name(), GrabCamera::kGrabObjectName);
    EXPECT_EQ(grab->grabObject->transform().parent(), Ref<Transform>(&main->transform()));
    EXPECT_EQ(grab->grabTransform->position(), main->transform().position());
    EXPECT_EQ(grab->grabTransform->rotation(), main->transform().rotation());
    EXPECT_EQ(grab->grabObject->layer(), 3);
    const Camera& camera = *grab->grabCamera;
    EXPECT_EQ(camera.depth(), 3.0f) << "one above the main camera";
    EXPECT_EQ(camera.cullingMask(), -17);
    EXPECT_EQ(camera.renderingPath(), RenderingPath::Forward);
    EXPECT_EQ(camera.fieldOfView(), 40.0f);
    EXPECT_EQ(Camera::main(), main) << "the grab camera is not a main camera";

    const RenderTexture& texture = *grab->renderTexture;
    EXPECT_EQ(texture.width(), 960);
    EXPECT_EQ(texture.height(), 540);
    EXPECT_EQ(texture.depth(), 16);
    EXPECT_EQ(texture.format(), RenderTextureFormat::ARGBHalf);
    EXPECT_EQ(texture.filterMode(), FilterMode::Trilinear);
    EXPECT_EQ(texture.discardCount(), 1);
    EXPECT_EQ(camera.targetTexture(), grab->renderTexture);
    EXPECT_EQ(Shader::GetGlobalTexture(GrabCamera::kGrabTextureName), Ref<Texture>(grab->renderTexture));
    EXPECT_EQ(trace.NotesOf("camera"), std::vector<std::string>{"camera: grab texture 960 x 540 as _GrabTexture"});

    // It rides along with the main camera.
    main->transform().SetPosition(Vector3(9.0f, 3.0f, -7.0f));
    EXPECT_EQ(grab->grabTransform->position(), Vector3(9.0f, 3.0f, -7.0f));
  }
}

TEST_F(GrabCameraTest, DisablingHidesTheGrabObjectAndOnlyTheCleanUpDestroysIt) {
  main = MakeMainCamera();
  Ref<GrabCameraA> grab = Spawn<GrabCameraA>("Water");
  Frames(2, kStepDt);
  const Ref<GameObject> object = grab->grabObject;
  const Ref<RenderTexture> texture = grab->renderTexture;

  grab->SetEnabled(false);
  EXPECT_FALSE(object->activeSelf());
  Frames(2, kStepDt);
  grab->SetEnabled(true);
  EXPECT_TRUE(object->activeSelf());
  Frames(2, kStepDt);
  EXPECT_EQ(grab->grabObject, object) << "no second set-up";
  EXPECT_EQ(GrabObjectCount(), 1);

  Object::DestroyImmediate(grab);
  EXPECT_FALSE(object);
  EXPECT_FALSE(texture);
}

TEST_F(GrabCameraTest, RendersGoOnAtTheirRateAfterTheObjectIsDeactivatedAndActivatedAgain) {
  for (const bool variantA : {true, false}) {
    SCOPED_TRACE(variantA ? "GrabCameraA" : "GrabCameraB");
    LoadScene(3, [] {});
    main = MakeMainCamera();
    Ref<GrabCamera> grab = SpawnVariant(variantA);
    grab->movingRate = 10;
    grab->idleRate = 10;
    Frame(kStepDt);
    EXPECT_NEAR(Renders(*grab, 100, true), 10, 1) << "before";
    const int routines = grab->runningCoroutineCount();

    grab->gameObject().SetActive(false);
    Frames(2, kStepDt);
    grab->gameObject().SetActive(true);
    EXPECT_NEAR(Renders(*grab, 100, true), 10, 1) << "after";
    EXPECT_EQ(grab->runningCoroutineCount(), routines);
    EXPECT_EQ(GrabObjectCount(), 1) << "no second set-up";

    // Enabling again while the routines still run starts no second pair.
    grab->SetEnabled(false);
    grab->SetEnabled(true);
    EXPECT_EQ(grab->runningCoroutineCount(), routines);
    EXPECT_NEAR(Renders(*grab, 100, true), 10, 1) << "after a re-enable";
  }
}

TEST_F(GrabCameraTest, TheCleanUpCopesWithTheMainCameraGoingFirst) {
  main = MakeMainCamera();
  Ref<GrabCameraB> grab = main->gameObject().AddComponent<GrabCameraB>();
  Frame(kStepDt);
  const Ref<RenderTexture> texture = grab->renderTexture;
  Object::Destroy(Ref<GameObject>(&main->gameObject()));
  Frame(kStepDt);
  EXPECT_FALSE(texture);
  EXPECT_EQ(Errors(), "");
}

TEST_F(GrabCameraTest, NeitherVariantLogsErrorsOnceTheMainCameraIsDestroyed) {
  main = MakeMainCamera();
  Ref<GrabCameraA> a = Spawn<GrabCameraA>("A");
  Ref<GrabCameraB> b = Spawn<GrabCameraB>("B");
  Frames(2, kStepDt);
  ASSERT_TRUE(a->grabCamera);
  ASSERT_TRUE(b->grabCamera);
  Object::Destroy(Ref<GameObject>(&main->gameObject()));
  Frames(5, kStepDt);
  EXPECT_FALSE(a->grabCamera);
  EXPECT_FALSE(b->grabCamera);
  EXPECT_EQ(Errors(), "");
}

TEST_F(GrabCameraTest, WithoutAMainCameraNothingIsMadeAndOneWarningIsLogged) {
  Ref<GrabCameraA> a = Spawn<GrabCameraA>("A");
  Ref<GrabCameraB> b = Spawn<GrabCameraB>("B");
  Frames(5, kStepDt);
  EXPECT_EQ(GrabObjectCount(), 0);
  EXPECT_FALSE(a->renderTexture);
  EXPECT_FALSE(b->renderTexture);
  EXPECT_EQ(log().Count(LogLevel::Warning, "GrabCameraA: no main camera"), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "GrabCameraB: no main camera"), 1);

  // A tries again on every frame; B set up once, at start.
  main = MakeMainCamera();
  Frames(3, kStepDt);
  EXPECT_TRUE(a->setUpDone);
  EXPECT_TRUE(a->renderTexture);
  EXPECT_FALSE(b->renderTexture);
  EXPECT_EQ(GrabObjectCount(), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "no main camera"), 2);
}

TEST_F(GrabCameraTest, TheDefaultsAre40MovingAnd20IdleAtFullSize) {
  const Ref<GrabCameraA> a = Spawn<GrabCameraA>("Water");
  EXPECT_EQ(a->movingRate, 40);
  EXPECT_EQ(a->idleRate, 20);
  EXPECT_EQ(a->resolutionScale, 1.0f);
}

TEST_F(GrabCameraTest, AMoveBelowTheStillnessThresholdCountsAsStill) {
  struct Case {
    float step;  // moved every frame
    bool idle;
  };
  for (const Case c : {Case{.step = 5e-6f, .idle = true}, Case{.step = 2e-5f, .idle = false}}) {
    SCOPED_TRACE(c.step);
    LoadScene(3, [] {});
    Ref<GrabCameraA> grab = StartA(10, 5);
    for (int i = 0; i <= GrabCamera::kIdleFrames; ++i) {
      Transform& view = main->transform();
      view.SetPosition(view.position() + Vector3(c.step, 0.0f, 0.0f));
      Frame(kStepDt);
    }
    EXPECT_EQ(grab->cameraIdle, c.idle);
  }
}

TEST_F(GrabCameraTest, RendersAtTheMovingRateThenAtTheIdleRateOnceStillFor50Frames) {
  Ref<GrabCameraA> grab = StartA(10, 5);
  EXPECT_EQ(grab->movingWait.seconds, 0.1f);
  EXPECT_EQ(grab->idleWait.seconds, 0.2f);

  EXPECT_NEAR(Renders(*grab, 100, true), 10, 1) << "moving";
  EXPECT_NEAR(Renders(*grab, 100, false, true), 10, 1) << "a turn is a move";
  EXPECT_FALSE(grab->cameraIdle);
  // Still: the first 50 frames still render at the moving rate.
  EXPECT_NEAR(Renders(*grab, 50), 5, 1);
  EXPECT_TRUE(grab->cameraIdle);
  EXPECT_NEAR(Renders(*grab, 100), 5, 1) << "idle";
  // The first move is seen at once, and the moving rate returns with it.
  Renders(*grab, 1, true);
  EXPECT_FALSE(grab->cameraIdle);
  EXPECT_NEAR(Renders(*grab, 100, true), 10, 1);
}

TEST_F(GrabCameraTest, ARequestRendersOneFrameAndARateOf0NeverRequests) {
  Ref<GrabCameraA> grab = StartA(0, 0);
  EXPECT_TRUE(grab->grabCamera->enabled()) << "the moving routine's first request";
  Frame(kStepDt);
  EXPECT_FALSE(grab->grabCamera->enabled());
  EXPECT_EQ(Renders(*grab, 200, true), 0) << "waits for ever";
}

TEST_F(GrabCameraTest, VariantBRendersEveryFrameWhenToldOrWithAMovingRateOf0) {
  struct Case {
    const char* name;
    bool renderEveryFrame;
    int movingRate;
    int renders;  // in 100 frames of moving
  };
  const Case cases[] = {
      {.name = "render every frame", .renderEveryFrame = true, .movingRate = 10, .renders = 100},
      {.name = "moving rate 0", .renderEveryFrame = false, .movingRate = 0, .renders = 100},
      {.name = "moving rate -1", .renderEveryFrame = false, .movingRate = -1, .renders = 100},
      {.name = "moving rate 10", .renderEveryFrame = false, .movingRate = 10, .renders = 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadScene(3, [] {});
    main = MakeMainCamera();
    Ref<GrabCameraB> grab = Spawn<GrabCameraB>("Water");
    grab->renderEveryFrame = c.renderEveryFrame;
    grab->movingRate = c.movingRate;
    Frame(kStepDt);
    EXPECT_EQ(grab->grabCamera->renderCount(), 1) << "renders from the first frame";
    EXPECT_NEAR(Renders(*grab, 100, true), c.renders, 1);
  }
}

}  // namespace
}  // namespace vg::test
