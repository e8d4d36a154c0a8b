#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Looks around with the mouse; Escape freezes and releases the look. Menu entry "Camera-Control/Mouse
// Look".
class MouseLookToggle : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<MouseLookToggle>& c);
  void Start() override;
  void Update() override;

  int lookAxes = 0;  // 0 both, 1 horizontal only, 2 vertical only
  float lookYawFactor = 15.0f;
  float lookPitchFactor = 15.0f;
  float lookYawMin = -360.0f;  // setting nothing reads
  float lookYawMax = 360.0f;   // setting nothing reads
  float lookPitchMin = -60.0f;
  float lookPitchMax = 60.0f;
  float lookPitch = 0.0f;
  bool lookPaused = false;

 private:
  void AddPitch();
};

}  // namespace vg
