#include "camera/rails/CameraRailEvent.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailEvent::Reflect(ClassBuilder<CameraRailEvent>& c) {
  c.Inherit<CameraRailPoint>();
  c.Field("eventType", &CameraRailEvent::eventType);
  c.Field("eventName", &CameraRailEvent::eventName);
  c.Field("target", &CameraRailEvent::target);
  c.Field("methodName", &CameraRailEvent::methodName);
  c.Field("argument", &CameraRailEvent::argument);
  c.Field("argumentType", &CameraRailEvent::argumentType);
}

}  // namespace vg
