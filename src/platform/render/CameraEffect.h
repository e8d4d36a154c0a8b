#pragma once

#include "platform/core/Behaviour.h"

namespace vg {

// An image effect on a camera. Headless it draws nothing; code finds one by its kind on the camera and
// switches it on and off.
class CameraEffect : public Behaviour {};

// The effect kinds scenes put on their cameras.
class CameraEffectA final : public CameraEffect {};
class CameraEffectB final : public CameraEffect {};
class CameraEffectC final : public CameraEffect {};
class ImageEffectA final : public CameraEffect {};
class ImageEffectB final : public CameraEffect {};

}  // namespace vg
