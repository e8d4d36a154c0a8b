#include "camera/MouseLookToggle.h"

#include "camera/MouseAxes.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

void MouseLookToggle::Reflect(ClassBuilder<MouseLookToggle>& c) {
  c.Field("lookAxes", &MouseLookToggle::lookAxes);
  c.Field("lookYawFactor", &MouseLookToggle::lookYawFactor);
  c.Field("lookPitchFactor", &MouseLookToggle::lookPitchFactor);
  c.Field("lookYawMin", &MouseLookToggle::lookYawMin);
  c.Field("lookYawMax", &MouseLookToggle::lookYawMax);
  c.Field("lookPitchMin", &MouseLookToggle::lookPitchMin);
  c.Field("lookPitchMax", &MouseLookToggle::lookPitchMax);
}

void MouseLookToggle::Start() {
  if (Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
}

void MouseLookToggle::AddPitch() {
  lookPitch = Mathf::Clamp(lookPitch + input::Input::GetAxis(mouse::kY) * lookPitchFactor, lookPitchMin,
                           lookPitchMax);
}

void MouseLookToggle::Update() {
  if (input::Input::GetKeyDown(input::KeyCode::Escape)) lookPaused = !lookPaused;
  if (lookPaused) return;
  Transform& own = transform();
  switch (lookAxes) {
    case 0: {
      const float yaw = own.localEulerAngles().y + input::Input::GetAxis(mouse::kX) * lookYawFactor;
      AddPitch();
      own.SetLocalEulerAngles(Vector3(-lookPitch, yaw, 0.0f));
      break;
    }
    case 1:
      own.Rotate(0.0f, input::Input::GetAxis(mouse::kX) * lookYawFactor, 0.0f);
      break;
    case 2:
      AddPitch();
      own.SetLocalEulerAngles(Vector3(-lookPitch, own.localEulerAngles().y, 0.0f));
      break;
    default:
      break;
  }
}

}  // namespace vg
