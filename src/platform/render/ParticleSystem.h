#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace vg {

class Registry;

// The main module's values.
class ParticleSystemMainModule {
 public:
  static void Reflect(ClassBuilder<ParticleSystemMainModule>& c);

  float duration() const { return m_duration; }
  void SetDuration(float seconds);  // at least 0.05, as in the engine
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  bool prewarm() const { return m_prewarm; }
  void SetPrewarm(bool prewarm) { m_prewarm = prewarm; }
  const Color& startColor() const { return m_startColor; }
  void SetStartColor(const Color& color) { m_startColor = color; }
  float startLifetime() const { return m_startLifetime; }
  void SetStartLifetime(float seconds) { m_startLifetime = seconds; }
  int maxParticles() const { return m_maxParticles; }
  void SetMaxParticles(int count) { m_maxParticles = count > 0 ? count : 0; }
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

 private:
  float m_duration = 5.0f;
  bool m_loop = true;
  bool m_prewarm = false;
  Color m_startColor = Color::white();
  float m_startLifetime = 5.0f;
  int m_maxParticles = 1000;
  bool m_playOnAwake = true;
};

class ParticleSystemEmissionModule {
 public:
  static void Reflect(ClassBuilder<ParticleSystemEmissionModule>& c);

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }
  // Particles per second.
  float rateOverTime() const { return m_rateOverTime; }
  void SetRateOverTime(float rate) { m_rateOverTime = rate > 0.0f ? rate : 0.0f; }

 private:
  bool m_enabled = true;
  float m_rateOverTime = 10.0f;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle emitter as the game sees it: nothing is simulated but its play state, its time (scaled)
// and how many particles it has emitted (rate times emitting time, up to maxParticles; they do not
// die). Play, Stop, Pause and Clear reach the systems of the children (active ones) unless told not
// to. A system that does not loop stops emitting at its duration; a prewarmed looping one starts as if
// one duration had passed.
class ParticleSystem : public Component {
 public:
  static void Reflect(ClassBuilder<ParticleSystem>& c);

  // Changes through the module apply from now on: a system that has ended stays stopped.
  ParticleSystemMainModule& main();
  const ParticleSystemMainModule& main() const { return m_main; }
  ParticleSystemEmissionModule& emission() { return m_emission; }
  const ParticleSystemEmissionModule& emission() const { return m_emission; }
  // The engine's older name for emission's rate over time.
  float emissionRate() const { return m_emission.rateOverTime(); }
  void SetEmissionRate(float rate) { m_emission.SetRateOverTime(rate); }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the emitted particles.
  void Clear(bool withChildren = true);

  bool isPlaying() const;
  bool isPaused() const { return m_paused; }
  bool isStopped() const { return !isPlaying() && !m_paused; }
  bool isEmitting() const { return isPlaying() && m_emission.enabled(); }
  // Seconds into the current cycle.
  float time() const;
  int particleCount() const;
  int playCount() const { return m_playCount; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& action);
  double Elapsed() const;  // emitting seconds since Play, prewarm included
  // A system that has played to its end counts as stopped from here on.
  void Settle();
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior stopBehavior);
  void PauseSelf();
  void ClearSelf();

  ParticleSystemMainModule m_main;
  ParticleSystemEmissionModule m_emission;
  bool m_playing = false;
  bool m_paused = false;
  double m_anchorTime = 0.0;  // scaled time at which it had been playing for m_anchorElapsed
  double m_anchorElapsed = 0.0;
  double m_clearedParticles = 0.0;  // elapsed seconds at the last Clear
  int m_playCount = 0;
};

void RegisterParticleSystemComponents(Registry& registry);

}  // namespace vg
