#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

// A sound started with PlayOneShot: it plays over the source's own clip until its length has passed.
struct AudioVoice {
  Ref<AudioClip> clip;
  double anchorRealtime = 0.0;  // unscaled time at which it was at anchorPosition
  double anchorPosition = 0.0;
};

// Plays its clip, and one-shots over it. Playback runs in real time (the unscaled frame time, times the
// pitch when it is above 0), so the time scale never slows it: a clip that does not loop stops once its
// length has passed. A disabled source, or one on an inactive object, plays nothing and ignores Play;
// disabling or deactivating it stops it. Changing the clip stops the old one. Every play and stop goes
// to the AudioRecorder.
class AudioSource : public Behaviour {
 public:
  static void Reflect(ClassBuilder<AudioSource>& c);

  const Ref<AudioClip>& clip() const { return m_clip; }
  void SetClip(const Ref<AudioClip>& clip);
  float volume() const { return m_volume; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return m_pitch; }
  void SetPitch(float pitch);  // clamped to [-3, 3]
  bool loop() const { return m_loop; }
  void SetLoop(bool loop);
  bool mute() const { return m_mute; }
  void SetMute(bool mute) { m_mute = mute; }
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

  // From the start (also when it plays or is paused); from the time set while it was stopped otherwise.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

  // The clip or a one-shot is audible or would be (muted or at volume 0).
  bool isPlaying() const;
  bool isPaused() const { return m_paused; }
  // Seconds into the clip (within one pass when it loops); 0 once stopped or ended.
  float time() const;
  // Clamped to the clip's length.
  void SetTime(float seconds);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  enum class State { Stopped, Playing };
  double rate() const { return m_pitch > 0.0f ? m_pitch : 0.0; }
  double Position(const AudioVoice& voice) const;
  bool Ended(const AudioVoice& voice) const;
  bool ClipPlaying() const;
  // Positions from now on, after a change of pitch, pause state or seek.
  void Reanchor();
  void PruneVoices();
  // A clip that has played to its end counts as stopped from here on.
  void Settle();

  Ref<AudioClip> m_clip;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  bool m_loop = false;
  bool m_mute = false;
  bool m_playOnAwake = true;
  State m_state = State::Stopped;  // of the clip; one-shots play on regardless
  bool m_paused = false;           // the clip and the one-shots
  AudioVoice m_main;               // the clip's own playback
  std::vector<AudioVoice> m_oneShots;
};

}  // namespace vg
