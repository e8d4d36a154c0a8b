#pragma once

#include <array>
#include <cstddef>

namespace vg {

// Points in a camera's rendering where command buffers run (the engine's values, which are not the order
// they happen in: see kCameraEventOrder). Headless, a camera runs its buffers after OnPreRender.
enum class CameraEvent {
  BeforeDepthTexture = 0,
  AfterDepthTexture = 1,
  BeforeDepthNormalsTexture = 2,
  AfterDepthNormalsTexture = 3,
  BeforeGBuffer = 4,
  AfterGBuffer = 5,
  BeforeLighting = 6,
  AfterLighting = 7,
  BeforeFinalPass = 8,
  AfterFinalPass = 9,
  BeforeForwardOpaque = 10,
  AfterForwardOpaque = 11,
  BeforeImageEffectsOpaque = 12,
  AfterImageEffectsOpaque = 13,
  BeforeSkybox = 14,
  AfterSkybox = 15,
  BeforeForwardAlpha = 16,
  AfterForwardAlpha = 17,
  BeforeImageEffects = 18,
  AfterImageEffects = 19,
  AfterEverything = 20,
  BeforeReflections = 21,
  AfterReflections = 22,
  BeforeHaloAndLensFlares = 23,
  AfterHaloAndLensFlares = 24,
};

inline constexpr int kCameraEventCount = 25;

// The events in the order a frame passes them: depth texture, depth-normals, G-buffer, reflections,
// lighting, final pass, forward opaque, opaque image effects, skybox, forward alpha, halo and lens flares,
// image effects, after everything.
inline constexpr std::array<CameraEvent, kCameraEventCount> kCameraEventOrder{
    CameraEvent::BeforeDepthTexture,
    CameraEvent::AfterDepthTexture,
    CameraEvent::BeforeDepthNormalsTexture,
    CameraEvent::AfterDepthNormalsTexture,
    CameraEvent::BeforeGBuffer,
    CameraEvent::AfterGBuffer,
    CameraEvent::BeforeReflections,
    CameraEvent::AfterReflections,
    CameraEvent::BeforeLighting,
    CameraEvent::AfterLighting,
    CameraEvent::BeforeFinalPass,
    CameraEvent::AfterFinalPass,
    CameraEvent::BeforeForwardOpaque,
    CameraEvent::AfterForwardOpaque,
    CameraEvent::BeforeImageEffectsOpaque,
    CameraEvent::AfterImageEffectsOpaque,
    CameraEvent::BeforeSkybox,
    CameraEvent::AfterSkybox,
    CameraEvent::BeforeForwardAlpha,
    CameraEvent::AfterForwardAlpha,
    CameraEvent::BeforeHaloAndLensFlares,
    CameraEvent::AfterHaloAndLensFlares,
    CameraEvent::BeforeImageEffects,
    CameraEvent::AfterImageEffects,
    CameraEvent::AfterEverything,
};

// An event's place in kCameraEventOrder; kCameraEventCount for a value that is not an event.
constexpr int CameraEventStage(CameraEvent event) {
  for (int i = 0; i < kCameraEventCount; ++i) {
    if (kCameraEventOrder[static_cast<std::size_t>(i)] == event) return i;
  }
  return kCameraEventCount;
}

}  // namespace vg
