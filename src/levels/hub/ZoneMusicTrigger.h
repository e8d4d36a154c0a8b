#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// A zone with music of its own: the player walking in changes the music to the zone's clip, and
// walking out brings back the scene's own music in scenes 3, 4 and 8 and fades the music out anywhere
// else. While the player is inside, the sound service starts no scene music of its own. Overlapping
// zones play the clip of the one entered last; leaving either of them ends the zone music.
class ZoneMusicTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ZoneMusicTrigger>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::string clipName;  // setting: one of the scene's music clips

  // The scene's own music, which leaving a zone brings back; none where leaving fades the music out.
  static std::optional<std::string_view> ReturnMusic(int buildIndex);

  // In the first second after the level loaded the sound service's own routines (the scene's fades)
  // are left running when the player starts inside a zone.
  static constexpr float kSettleSeconds = 1.0f;
};

}  // namespace vg
