#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

double Now() { return Time::state().time; }

}  // namespace

void ParticleSystemMainModule::Reflect(ClassBuilder<ParticleSystemMainModule>& c) {
  c.Field("duration", &ParticleSystemMainModule::m_duration);
  c.Field("loop", &ParticleSystemMainModule::m_loop);
  c.Field("prewarm", &ParticleSystemMainModule::m_prewarm);
  c.Field("startColor", &ParticleSystemMainModule::m_startColor);
  c.Field("startLifetime", &ParticleSystemMainModule::m_startLifetime);
  c.Field("maxParticles", &ParticleSystemMainModule::m_maxParticles);
  c.Field("playOnAwake", &ParticleSystemMainModule::m_playOnAwake);
}

void ParticleSystemMainModule::SetDuration(float seconds) {
  m_duration = std::isfinite(seconds) ? std::max(seconds, 0.05f) : 5.0f;
}

void ParticleSystemEmissionModule::Reflect(ClassBuilder<ParticleSystemEmissionModule>& c) {
  c.Field("enabled", &ParticleSystemEmissionModule::m_enabled);
  c.Field("rateOverTime", &ParticleSystemEmissionModule::m_rateOverTime);
}

void ParticleSystem::Reflect(ClassBuilder<ParticleSystem>& c) {
  c.Field("main", &ParticleSystem::m_main);
  c.Field("emission", &ParticleSystem::m_emission);
}

void RegisterParticleSystemComponents(Registry& registry) {
  registry.Register<ParticleSystem>("ParticleSystem");
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  // Walked in place, not through GetComponentsInChildren's list: effects are played every frame.
  auto visit = [&action](ParticleSystem& system) {
    if (system.alive()) action(system);
    return false;
  };
  gameObject().VisitInChildren<ParticleSystem>(false, visit);
}

double ParticleSystem::Elapsed() const {
  if (!m_playing || m_paused) return m_anchorElapsed;
  return m_anchorElapsed + (Now() - m_anchorTime);
}

ParticleSystemMainModule& ParticleSystem::main() {
  Settle();
  return m_main;
}

void ParticleSystem::Settle() {
  if (m_playing && !isPlaying() && !m_paused) {
    m_anchorElapsed = Elapsed();
    m_playing = false;
  }
}

bool ParticleSystem::isPlaying() const {
  return m_playing && !m_paused && (m_main.loop() || Elapsed() < m_main.duration());
}

float ParticleSystem::time() const {
  const double elapsed = Elapsed();
  const double duration = m_main.duration();
  if (m_main.loop()) return duration > 0.0 ? static_cast<float>(std::fmod(elapsed, duration)) : 0.0f;
  return static_cast<float>(std::min(elapsed, duration));
}

int ParticleSystem::particleCount() const {
  if (!m_emission.enabled()) return 0;
  const double elapsed = Elapsed();
  const double emittingUntil =
      m_main.loop() ? elapsed : std::min(elapsed, static_cast<double>(m_main.duration()));
  const double emitted = std::floor((emittingUntil - m_clearedParticles) * m_emission.rateOverTime());
  if (!(emitted > 0.0) || m_main.maxParticles() <= 0) return 0;  // also for odd values from a scene file
  return static_cast<int>(std::min(emitted, static_cast<double>(m_main.maxParticles())));
}

void ParticleSystem::PlaySelf() {
  if (!gameObject().activeInHierarchy()) return;
  if (m_paused) {
    m_paused = false;
    m_anchorTime = Now();
    return;
  }
  Settle();
  if (m_playing) return;
  m_playing = true;
  m_anchorTime = Now();
  m_anchorElapsed = m_main.loop() && m_main.prewarm() ? m_main.duration() : 0.0;
  m_clearedParticles = 0.0;
  ++m_playCount;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
  m_anchorElapsed = Elapsed();
  m_playing = false;
  m_paused = false;
  if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
}

void ParticleSystem::PauseSelf() {
  if (!isPlaying()) return;
  m_anchorElapsed = Elapsed();
  m_paused = true;
}

void ParticleSystem::ClearSelf() { m_clearedParticles = Elapsed(); }

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& s) { s.StopSelf(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

void ParticleSystem::EngineEnable() {
  if (m_main.playOnAwake()) PlaySelf();
}

void ParticleSystem::EngineDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

}  // namespace vg
