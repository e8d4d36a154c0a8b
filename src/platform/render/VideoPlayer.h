#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Event.h"
#include "platform/render/VideoClip.h"

namespace vg {

// Plays a video clip in real time (the time scale does not slow it). Headless there are no pictures:
// time advances once a frame while playing; at the clip's end it loops or stops and raises
// loopPointReached. Disabling the player stops it.
class VideoPlayer : public Behaviour {
 public:
  static void Reflect(ClassBuilder<VideoPlayer>& c);

  const Ref<VideoClip>& clip() const { return m_clip; }
  // A new clip stops the old one.
  void SetClip(const Ref<VideoClip>& clip);
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
  bool isLooping() const { return m_isLooping; }
  void SetLooping(bool loop) { m_isLooping = loop; }
  float playbackSpeed() const { return m_playbackSpeed; }
  // Negative speeds clamp to 0.
  void SetPlaybackSpeed(float speed) { m_playbackSpeed = speed > 0.0f ? speed : 0.0f; }

  // Without a clip, or on a disabled player, nothing plays (a warning).
  void Play();
  void Pause();
  // Back to the start.
  void Stop();
  bool isPlaying() const { return m_playing; }
  bool isPaused() const { return m_paused; }
  double time() const { return m_time; }
  // Clamped to the clip.
  void SetTime(double seconds);
  double length() const { return m_clip ? m_clip->length() : 0.0; }
  long frame() const { return m_clip ? static_cast<long>(m_time * m_clip->frameRate()) : 0; }

  Event<VideoPlayer&> loopPointReached{"VideoPlayer.loopPointReached"};

  // Advances every playing player by dt real seconds; the render module calls it each frame.
  static void AdvanceAll(double dt);
  static void ResetState();

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  void Advance(double dt);

  Ref<VideoClip> m_clip;
  bool m_playOnAwake = true;
  bool m_isLooping = false;
  float m_playbackSpeed = 1.0f;
  bool m_playing = false;
  bool m_paused = false;
  bool m_startedThisFrame = false;
  double m_time = 0.0;
};

}  // namespace vg
