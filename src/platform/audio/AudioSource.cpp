#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

double Now() { return Time::unscaledTimeAsDouble(); }

}  // namespace

void AudioSource::Reflect(ClassBuilder<AudioSource>& c) {
  c.Field("clip", &AudioSource::m_clip);
  c.Field("volume", &AudioSource::m_volume);
  c.Field("pitch", &AudioSource::m_pitch);
  c.Field("loop", &AudioSource::m_loop);
  c.Field("mute", &AudioSource::m_mute);
  c.Field("playOnAwake", &AudioSource::m_playOnAwake);
}

double AudioSource::Position(const AudioVoice& voice) const {
  if (m_paused) return voice.anchorPosition;
  return voice.anchorPosition + (Now() - voice.anchorRealtime) * rate();
}

bool AudioSource::Ended(const AudioVoice& voice) const {
  const AudioClip* clip = voice.clip.get();
  return clip == nullptr || Position(voice) >= clip->length();
}

bool AudioSource::ClipPlaying() const {
  return m_state == State::Playing && !m_paused && m_main.clip && (m_loop || !Ended(m_main));
}

bool AudioSource::isPlaying() const {
  if (m_paused) return false;
  if (ClipPlaying()) return true;
  return std::any_of(m_oneShots.begin(), m_oneShots.end(), [this](const AudioVoice& v) { return !Ended(v); });
}

void AudioSource::Settle() {
  if (m_state == State::Playing && !m_loop && Ended(m_main)) {
    m_state = State::Stopped;
    m_main = AudioVoice{m_clip, Now(), 0.0};
  }
}

void AudioSource::Reanchor() {
  const double now = Now();
  const auto move = [&](AudioVoice& voice) {
    voice.anchorPosition = Position(voice);
    voice.anchorRealtime = now;
  };
  move(m_main);
  for (AudioVoice& voice : m_oneShots) move(voice);
}

void AudioSource::PruneVoices() {
  std::erase_if(m_oneShots, [this](const AudioVoice& v) { return Ended(v); });
}

float AudioSource::time() const {
  const AudioClip* clip = m_main.clip.get();
  if (clip == nullptr) return 0.0f;
  const double length = clip->length();
  if (m_state == State::Stopped) return static_cast<float>(m_main.anchorPosition);
  const double position = Position(m_main);
  if (m_loop) return length > 0.0 ? static_cast<float>(std::fmod(position, length)) : 0.0f;
  return position >= length ? 0.0f : static_cast<float>(position);
}

void AudioSource::SetTime(float seconds) {
  Settle();
  const AudioClip* clip = m_clip.get();
  const double length = clip != nullptr ? clip->length() : 0.0;
  const double position =
      std::clamp(std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0, 0.0, length);
  m_main.clip = m_clip;
  m_main.anchorPosition = position;
  m_main.anchorRealtime = Now();
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
  if (clip == m_clip) return;
  if (ClipPlaying() || (m_paused && m_state == State::Playing)) Stop();
  m_clip = clip;
  m_state = State::Stopped;
  m_main = AudioVoice{clip, Now(), 0.0};
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
  Reanchor();
  m_pitch = std::isfinite(pitch) ? std::clamp(pitch, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::SetLoop(bool loop) {
  if (loop == m_loop) return;
  Settle();
  // A clip that stops looping finishes the pass it is in.
  if (!loop && m_state == State::Playing && m_main.clip && m_main.clip->length() > 0.0f) {
    Reanchor();
    m_main.anchorPosition = std::fmod(m_main.anchorPosition, static_cast<double>(m_main.clip->length()));
  }
  m_loop = loop;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !m_clip) return;
  Settle();
  const bool fromStart = m_state == State::Playing || m_main.clip != m_clip;
  m_main = AudioVoice{m_clip, Now(), fromStart ? 0.0 : m_main.anchorPosition};
  m_state = State::Playing;
  if (m_paused) {
    m_paused = false;
    const double now = Now();
    for (AudioVoice& voice : m_oneShots) voice.anchorRealtime = now;
  }
  AudioRecorder::Record(AudioEventKind::Play, *this, m_clip.get());
}

void AudioSource::Stop() {
  const bool audible = isPlaying() || m_paused;
  m_state = State::Stopped;
  m_paused = false;
  m_main = AudioVoice{m_clip, Now(), 0.0};
  m_oneShots.clear();
  if (audible) AudioRecorder::Record(AudioEventKind::Stop, *this, m_clip.get());
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  Reanchor();
  m_paused = true;
  AudioRecorder::Record(AudioEventKind::Pause, *this, m_clip.get());
}

void AudioSource::UnPause() {
  if (!m_paused) return;
  m_paused = false;
  const double now = Now();
  m_main.anchorRealtime = now;
  for (AudioVoice& voice : m_oneShots) voice.anchorRealtime = now;
  AudioRecorder::Record(AudioEventKind::UnPause, *this, m_clip.get());
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
  (void)volumeScale;  // nothing is mixed
  if (!isActiveAndEnabled() || !clip) return;
  PruneVoices();
  m_oneShots.push_back(AudioVoice{clip, Now(), 0.0});
  AudioRecorder::Record(AudioEventKind::PlayOneShot, *this, clip.get());
}

void AudioSource::EngineEnable() {
  if (m_playOnAwake && m_clip) Play();
}

void AudioSource::EngineDisable() { Stop(); }

}  // namespace vg
