#pragma once

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// A zone that changes the scene's fog as the player walks in: its end distance and colour, and, by two
// switches, the main camera's background (the sky, or plain black), telling the sound service which
// ambience goes with it. Both switches set end on black. Leaving the zone changes nothing; the last
// writer of the fog settings stands.
class FogZoneTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FogZoneTrigger>& c);
  void OnTriggerEnter(Collider& other) override;

  bool toSkybox = false;
  bool toBlack = false;
  float fogEndDistance = 0.0f;
  Color fogColor;

  // The sky material the skybox switch loads.
  static constexpr std::string_view kSkyboxResource = "materials/SkyDay";
  // The ambience index each switch fades in.
  static constexpr int kSkyboxAmbience = 0;
  static constexpr int kBlackAmbience = 1;
};

}  // namespace vg
