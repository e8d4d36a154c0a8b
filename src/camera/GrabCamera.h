#pragma once

#include "platform/core/LayerMask.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class RenderTexture;
class Transform;

// What both grab cameras share: a camera that copies the main camera, rides on it as a child and renders
// its view into a texture every shader sees under kGrabTextureName, only on frames a render was
// requested. Two endless routines request renders: MovingRequests at movingRate while the view moves,
// IdleRequests at idleRate once it has stood still for kIdleFrames frames. GrabCameraA and GrabCameraB
// differ in when they set up and how a request is consumed.
class GrabCamera : public MonoBehaviour {
 public:
  static constexpr char kGrabObjectName[] = "Grab Camera";
  static constexpr char kGrabTextureName[] = "_GrabTexture";
  static constexpr char kMovingRequestsRoutine[] = "MovingRequests";
  static constexpr char kIdleRequestsRoutine[] = "IdleRequests";
  static constexpr int kIdleFrames = 50;
  static constexpr float kStillDistance = 0.00001f;

  void OnEnable() override;
  void OnDisable() override;
  // The clean-up runs here rather than on disable, which would set up again with a second pair of
  // endless routines.
  void OnDestroy() override;

  Coroutine MovingRequests();
  Coroutine IdleRequests();

  // Settings.
  float resolutionScale = 1.0f;  // texture size = screen size x this, each side rounded
  RenderTextureFormat textureFormat = RenderTextureFormat::ARGB32;
  FilterMode textureFilter = FilterMode::Point;
  LayerMask grabCullingMask{-17};  // every layer but 4
  RenderingPath grabRenderingPath = RenderingPath::VertexLit;
  int movingRate = 40;  // renders a second requested while the view moves
  int idleRate = 20;    // and while it stands still

  // Run-time.
  Ref<RenderTexture> renderTexture;
  Ref<Camera> grabCamera;
  Ref<GameObject> grabObject;
  Vector3 lastGrabPosition;
  Quaternion lastGrabRotation{0.0f, 0.0f, 0.0f, 0.0f};
  Ref<Transform> grabTransform;
  bool renderRequested = false;
  bool cameraIdle = false;
  WaitForSeconds movingWait{0.0f};  // made once; a rate of 0 waits for ever
  WaitForSeconds idleWait{0.0f};
  int stillFrames = 0;

 protected:
  // The settings in their order, for each variant's Reflect.
  template <class T>
  static void ReflectSettings(ClassBuilder<T>& c);
  void MakeWaits();
  // Starts each asked request routine that is not running: deactivating the object ends them, and the
  // texture would go stale without them.
  void StartRequests(bool moving, bool idle);
  // Creates the grab camera and its texture; without a main camera creates nothing, warns once and
  // returns false.
  bool SetUp();
  // The frame work: enables the grab camera for one render per request (keeping the request when
  // consume is false). Does nothing once the grab camera is gone with the main camera.
  void RenderOnRequest(bool consume);
  // Counts the frames the grab camera has not moved (a turn counts as a move) and keeps its pose.
  void DetectIdle();
  void CleanUp();

 private:
  bool m_warnedNoMainCamera = false;
  CoroutineHandle m_movingRoutine;
  CoroutineHandle m_idleRoutine;
};

template <class T>
void GrabCamera::ReflectSettings(ClassBuilder<T>& c) {
  c.Field("resolutionScale", &GrabCamera::resolutionScale);
  c.Field("textureFormat", &GrabCamera::textureFormat);
  c.Field("textureFilter", &GrabCamera::textureFilter);
  c.Field("grabCullingMask", &GrabCamera::grabCullingMask);
  c.Field("grabRenderingPath", &GrabCamera::grabRenderingPath);
  c.Field("movingRate", &GrabCamera::movingRate);
  c.Field("idleRate", &GrabCamera::idleRate);
  c.Coroutine(kMovingRequestsRoutine, &GrabCamera::MovingRequests);
  c.Coroutine(kIdleRequestsRoutine, &GrabCamera::IdleRequests);
}

}  // namespace vg
