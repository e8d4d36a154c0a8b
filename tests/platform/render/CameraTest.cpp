#include "platform/render/Camera.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/CommandBuffer.h"
#include "platform/render/GL.h"
#include "platform/render/Material.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class CameraProbe : public MonoBehaviour {
 public:
  void OnPreCull() override { Calls().push_back(gameObject().name() + ".OnPreCull"); }
  void OnPreRender() override {
    Calls().push_back(gameObject().name() + ".OnPreRender");
    EXPECT_EQ(Camera::current(), GetComponent<Camera>());
  }
  void OnPostRender() override { Calls().push_back(gameObject().name() + ".OnPostRender"); }
};

// Destroys itself in its first callback.
class OneShotCameraScript : public MonoBehaviour {
 public:
  void OnPreCull() override { Object::Destroy(Ref<Object>(this)); }
};

// Adds a probe to its camera in its first callback.
class ProbeAdder : public MonoBehaviour {
 public:
  void OnPreCull() override {
    if (!added) gameObject().AddComponent<CameraProbe>();
    added = true;
  }
  bool added = false;
};

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
  }
  Ref<Camera> MakeCamera(const std::string& name, bool main) {
    Ref<Camera> camera = Spawn<Camera>(name);
    if (main) camera->gameObject().SetTag("MainCamera");
    return camera;
  }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainOnAnActiveObject) {
  EXPECT_FALSE(Camera::main());
  Ref<Camera> side = MakeCamera("Side", false);
  Ref<Camera> first = MakeCamera("First", true);
  Ref<Camera> second = MakeCamera("Second", true);
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Camera::allCamerasCount(), 3);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_FALSE(Camera::main());
  EXPECT_EQ(Camera::allCamerasCount(), 1);

  first->SetEnabled(true);  // enabled again: now after the side camera, still the only main one
  EXPECT_EQ(Camera::main(), first);
  first->gameObject().SetTag("Untagged");
  EXPECT_FALSE(Camera::main()) << "the tag is read on every call";
  second->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), second);
  Object::DestroyImmediate(Ref<GameObject>(&second->gameObject()));
  EXPECT_FALSE(Camera::main());
  EXPECT_EQ(Camera::allCameras(), (std::vector<Ref<Camera>>{side, first}));
}

TEST_F(CameraTest, EnabledCamerasRenderInDepthOrderWithTheirCallbacksAndCommandBuffers) {
  Ref<Camera> back = MakeCamera("Back", true);
  back->SetDepth(1.0f);
  back->gameObject().AddComponent<CameraProbe>();
  Ref<Camera> front = MakeCamera("Front", false);
  front->SetDepth(-1.0f);
  front->gameObject().AddComponent<CameraProbe>();
  Ref<Camera> off = MakeCamera("Off", false);
  off->gameObject().AddComponent<CameraProbe>();
  off->SetEnabled(false);

  Ref<CommandBuffer> late = Object::New<CommandBuffer>();
  late->Blit(RenderTargetIdentifier(1), RenderTargetIdentifier(2));
  Ref<CommandBuffer> early = Object::New<CommandBuffer>();
  back->AddCommandBuffer(CameraEvent::AfterEverything, late);
  back->AddCommandBuffer(CameraEvent::BeforeDepthTexture, early);
  Frame();

  EXPECT_EQ(Calls(), (std::vector<std::string>{"Front.OnPreCull", "Front.OnPreRender", "Front.OnPostRender",
                                               "Back.OnPreCull", "Back.OnPreRender", "Back.OnPostRender"}));
  const auto& records = RenderRecorder::records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].command, RenderCommand::CameraRender);
  EXPECT_EQ(records[0].camera, front);
  EXPECT_EQ(records[1].commandBuffer, early);
  EXPECT_EQ(records[2].commandBuffer, late);
  EXPECT_EQ(records[2].cameraEvent, CameraEvent::AfterEverything);
  EXPECT_EQ(records[3].camera, back);
  EXPECT_FALSE(Camera::current());

  back->RemoveCommandBuffer(CameraEvent::AfterEverything, late);
  EXPECT_EQ(back->commandBufferCount(), 1);
  EXPECT_TRUE(back->GetCommandBuffers(CameraEvent::AfterEverything).empty());
}

TEST_F(CameraTest, CommandBuffersRunInPipelineOrderNotByEventValue) {
  // Every event once in the table.
  std::vector<int> seen(kCameraEventCount, 0);
  for (CameraEvent event : kCameraEventOrder) ++seen.at(static_cast<std::size_t>(event));
  EXPECT_EQ(seen, std::vector<int>(kCameraEventCount, 1));

  Ref<Camera> camera = MakeCamera("Main", true);
  // Added out of order; two at one event keep the order they were added in.
  const std::vector<CameraEvent> added{CameraEvent::AfterEverything,        CameraEvent::BeforeImageEffects,
                                       CameraEvent::AfterHaloAndLensFlares, CameraEvent::BeforeLighting,
                                       CameraEvent::BeforeReflections,      CameraEvent::AfterGBuffer,
                                       CameraEvent::BeforeReflections};
  std::vector<Ref<CommandBuffer>> buffers;
  for (CameraEvent event : added) {
    buffers.push_back(Object::New<CommandBuffer>());
    camera->AddCommandBuffer(event, buffers.back());
  }
  Frame();

  std::vector<Ref<CommandBuffer>> run;
  for (const RenderRecord& record : RenderRecorder::records()) {
    if (record.command == RenderCommand::CommandBuffer) run.push_back(record.commandBuffer);
  }
  EXPECT_EQ(run, (std::vector<Ref<CommandBuffer>>{buffers[5], buffers[4], buffers[6], buffers[3], buffers[2],
                                                  buffers[1], buffers[0]}));
}

TEST_F(CameraTest, ClearWithSkyboxRecordsTheSkyTheTargetAndTheDepthFlag) {
  Ref<Camera> camera = MakeCamera("Main", true);
  Ref<Material> sky = Object::New<Material>("Skybox/Procedural");
  RenderSettings::SetSkybox(sky);
  Ref<RenderTexture> target = Object::New<RenderTexture>(32, 32, 16);
  RenderTexture::SetActive(target);
  EXPECT_TRUE(GL::ClearWithSkybox(true, camera));
  RenderTexture::SetActive({});
  EXPECT_TRUE(GL::ClearWithSkybox(false, camera));
  EXPECT_FALSE(GL::ClearWithSkybox(true, {}));

  ASSERT_EQ(RenderRecorder::Count(RenderCommand::ClearWithSkybox), 2u);
  const RenderRecord& first = RenderRecorder::records()[0];
  EXPECT_EQ(first.camera, camera);
  EXPECT_EQ(first.material, sky);
  EXPECT_EQ(first.target, target);
  EXPECT_TRUE(first.clearDepth);
  EXPECT_FALSE(RenderRecorder::records()[1].target);
  EXPECT_FALSE(RenderRecorder::records()[1].clearDepth);
  EXPECT_EQ(log().Count(LogLevel::Warning, "no camera"), 1);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripThroughTheView) {
  Screen::SetResolution(800, 600, false);
  Ref<Camera> camera = MakeCamera("Camera", true);
  camera->transform().SetPosition(Vector3(1, 2, -10));

  const Vector3 centre = camera->WorldToScreenPoint(Vector3(1, 2, 0));
  EXPECT_EQ(centre, Vector3(400, 300, 10));
  // The top edge of a 60 degree view at distance 10 is tan(30) * 10 above the centre.
  const Vector3 top = camera->ViewportToWorldPoint(Vector3(0.5f, 1.0f, 10.0f));
  EXPECT_NEAR(top.y - 2.0f, 5.7735f, 1e-3f);
  const Vector3 world(3.5f, 0.25f, 7.0f);
  const Vector3 screen = camera->WorldToScreenPoint(world);
  EXPECT_EQ(camera->ScreenToWorldPoint(screen), world);

  const Ray ray = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  const Vector3 towards = (world - ray.origin()).normalized();
  EXPECT_EQ(ray.direction(), towards);
  EXPECT_NEAR(ray.origin().z, -10.0f + camera->nearClipPlane(), 1e-4f);

  camera->SetOrthographic(true);
  EXPECT_EQ(camera->ScreenPointToRay(Vector3(0, 0, 0)).direction(), Vector3::forward());
  EXPECT_EQ(camera->ViewportToWorldPoint(Vector3(0.5f, 1.0f, 3.0f)), Vector3(1, 7, -7));
}

TEST_F(CameraTest, CopyFromTakesSettingsPoseAndLayer) {
  Ref<Camera> source = MakeCamera("Source", true);
  source->SetFieldOfView(35.0f);
  source->SetCullingMask(-17);
  source->SetClearFlags(CameraClearFlags::SolidColor);
  source->transform().SetPosition(Vector3(4, 5, 6));
  source->gameObject().SetLayer(5);
  Ref<Camera> copy = MakeCamera("Copy", false);
  copy->CopyFrom(source);
  EXPECT_EQ(copy->fieldOfView(), 35.0f);
  EXPECT_EQ(copy->cullingMask(), -17);
  EXPECT_EQ(copy->clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(copy->transform().position(), Vector3(4, 5, 6));
  EXPECT_EQ(copy->gameObject().layer(), 5);
  EXPECT_FALSE(copy->CompareTag("MainCamera"));
}

TEST_F(CameraTest, ACallbackThatDestroysItsScriptOrAddsOneSkipsNoOtherScript) {
  Ref<Camera> camera = MakeCamera("Cam", true);
  camera->gameObject().AddComponent<OneShotCameraScript>();
  camera->gameObject().AddComponent<CameraProbe>();
  camera->gameObject().AddComponent<ProbeAdder>();
  Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Cam.OnPreCull", "Cam.OnPreCull", "Cam.OnPreRender",
                                               "Cam.OnPreRender", "Cam.OnPostRender", "Cam.OnPostRender"}))
      << "the probe after the destroyed script, and the one added in the pass, both run";
}

}  // namespace
}  // namespace vg::test
