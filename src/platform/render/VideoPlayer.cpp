#include "platform/render/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/render/EnabledList.h"

namespace vg {
namespace {

using EnabledPlayers = EnabledList<VideoPlayer>;

// The players of the running step. A handler that disables or destroys a player takes it out of the
// live list, which would make a walk over that list skip the next player. Reused every frame.
std::vector<Ref<VideoPlayer>>& Step() {
  static std::vector<Ref<VideoPlayer>> step;
  return step;
}
bool g_stepping = false;

}  // namespace

void VideoPlayer::Reflect(ClassBuilder<VideoPlayer>& c) {
  c.Field("clip", &VideoPlayer::m_clip);
  c.Field("playOnAwake", &VideoPlayer::m_playOnAwake);
  c.Field("isLooping", &VideoPlayer::m_isLooping);
  c.Field("playbackSpeed", &VideoPlayer::m_playbackSpeed);
  c.Method("Play", &VideoPlayer::Play);
  c.Method("Pause", &VideoPlayer::Pause);
  c.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::EngineEnable() {
  EnabledPlayers::Add(*this);
  if (g_stepping && std::find(Step().begin(), Step().end(), Ref<VideoPlayer>(this)) == Step().end()) {
    Step().emplace_back(this);
  }
  if (m_playOnAwake && m_clip) Play();
}

void VideoPlayer::EngineDisable() {
  Stop();
  EnabledPlayers::Remove(*this);
}

void VideoPlayer::SetClip(const Ref<VideoClip>& clip) {
  if (clip == m_clip) return;
  Stop();
  m_clip = clip;
}

void VideoPlayer::Play() {
  if (!m_clip || !effectivelyEnabled()) {
    Debug::LogWarning(m_clip ? "VideoPlayer.Play: the player is disabled" : "VideoPlayer.Play: no clip",
                      this);
    return;
  }
  if (m_playing) return;
  // A clip that played to its end starts again.
  if (m_time >= length()) m_time = 0.0;
  m_playing = true;
  m_paused = false;
  // Time runs from the next frame on, as a wait started now would.
  m_startedThisFrame = true;
}

void VideoPlayer::Pause() {
  if (!m_playing) return;
  m_playing = false;
  m_paused = true;
}

void VideoPlayer::Stop() {
  m_playing = false;
  m_paused = false;
  m_time = 0.0;
}

void VideoPlayer::SetTime(double seconds) { m_time = std::clamp(seconds, 0.0, length()); }

void VideoPlayer::Advance(double dt) {
  if (!m_playing) return;
  if (m_startedThisFrame) {
    m_startedThisFrame = false;
    return;
  }
  m_time += dt * static_cast<double>(m_playbackSpeed);
  const double end = length();
  if (m_time < end) return;
  if (m_isLooping && end > 0.0) {
    // One remainder, not a subtraction per pass: at a high speed the passes are countless, and far
    // enough ahead of the clip's length subtracting it no longer changes the time at all.
    m_time = std::isfinite(m_time) ? std::fmod(m_time, end) : 0.0;
  } else {
    m_time = end;
    m_playing = false;
  }
  loopPointReached.Raise(*this);
}

void VideoPlayer::AdvanceAll(double dt) {
  std::vector<Ref<VideoPlayer>>& step = Step();
  const auto& players = EnabledPlayers::Live();
  step.assign(players.begin(), players.end());
  g_stepping = true;
  // By index: players enabled by a handler join the step (see EngineEnable).
  for (std::size_t i = 0; i < step.size(); ++i) {
    const Ref<VideoPlayer> player = step[i];
    if (player && player->effectivelyEnabled()) player->Advance(dt);
  }
  g_stepping = false;
  step.clear();
}

void VideoPlayer::ResetState() {
  EnabledPlayers::Clear();
  Step().clear();
  g_stepping = false;
}

}  // namespace vg
