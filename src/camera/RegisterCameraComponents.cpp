#include "camera/RegisterCameraComponents.h"

#include "camera/CameraAnchor.h"
#include "camera/CameraSnap.h"
#include "camera/DepthTextureEnabler.h"
#include "camera/FloatingOrigin.h"
#include "camera/FollowCamera.h"
#include "camera/FreeFlyCamera.h"
#include "camera/GrabCameraA.h"
#include "camera/GrabCameraB.h"
#include "camera/MouseLookToggle.h"
#include "camera/OrbitMouseCamera.h"
#include "camera/ReflectionProbeFollower.h"
#include "camera/StageCameraAnchor.h"
#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelay.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEvent.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailEventRelay.h"
#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientation.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailPoint.h"
#include "camera/rails/CameraRailPointList.h"
#include "camera/rails/CameraRailSpeed.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "camera/rails/CameraRailTilt.h"
#include "camera/rails/CameraRailTiltList.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterCameraComponents(Registry& registry) {
  registry.Register<FollowCamera>("FollowCamera");
  registry.Register<CameraAnchor>("CameraAnchor");
  registry.Register<StageCameraAnchor>("StageCameraAnchor");
  registry.Register<MouseLookToggle>("MouseLookToggle");
  registry.Register<FreeFlyCamera>("FreeFlyCamera");
  registry.Register<OrbitMouseCamera>("OrbitMouseCamera");
  registry.Register<CameraRailPath>("CameraRailPath");
  registry.Register<CameraRailControlPoint>("CameraRailControlPoint");
  registry.Register<CameraRailAnimator>("CameraRailAnimator");
  registry.Register<CameraRailPoint>("CameraRailPoint");
  registry.Register<CameraRailDelay>("CameraRailDelay");
  registry.Register<CameraRailSpeed>("CameraRailSpeed");
  registry.Register<CameraRailFov>("CameraRailFov");
  registry.Register<CameraRailTilt>("CameraRailTilt");
  registry.Register<CameraRailEvent>("CameraRailEvent");
  registry.Register<CameraRailOrientation>("CameraRailOrientation");
  registry.Register<CameraRailPointList>("CameraRailPointList");
  registry.Register<CameraRailOrientationList>("CameraRailOrientationList");
  registry.Register<CameraRailFovList>("CameraRailFovList");
  registry.Register<CameraRailTiltList>("CameraRailTiltList");
  registry.Register<CameraRailSpeedList>("CameraRailSpeedList");
  registry.Register<CameraRailEventList>("CameraRailEventList");
  registry.Register<CameraRailDelayList>("CameraRailDelayList");
  registry.Register<CameraRailEventRelay>("CameraRailEventRelay");
  registry.Register<GrabCameraA>("GrabCameraA");
  registry.Register<GrabCameraB>("GrabCameraB");
  registry.Register<CameraSnap>("CameraSnap");
  registry.Register<FloatingOrigin>("FloatingOrigin");
  registry.Register<ReflectionProbeFollower>("ReflectionProbeFollower");
  registry.Register<DepthTextureEnabler>("DepthTextureEnabler");
}

}  // namespace vg
