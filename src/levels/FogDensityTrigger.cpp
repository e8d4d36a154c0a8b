#include "levels/FogDensityTrigger.h"

#include <fmt/format.h>

#include "levels/HazardState.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerStatus.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"

namespace vg {

void FogDensityTrigger::Reflect(ClassBuilder<FogDensityTrigger>& c) {
  c.Field("graceTimer", &FogDensityTrigger::graceTimer);
}

HazardState& FogDensityTrigger::Hazard() {
  const Ref<HazardState> hazard = GameFlowManager::instance->GetComponent<HazardState>();
  if (!hazard) throw ScriptError("the game flow's object has no HazardState");
  return *hazard;
}

void FogDensityTrigger::Start() {
  RenderSettings::SetFogDensity(0.0f);
  RenderSettings::SetFogMode(FogMode::Exponential);
  RenderSettings::SetFog(false);
}

void FogDensityTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  HazardState& hazard = Hazard();
  graceTimer = kGraceSeconds;
  // A second entry while counting only restarts the time.
  if (!m_counting || !hazard.inLethalFog) hazard.EnterLethalFog();
  m_counting = true;
  m_graceNoted = false;
  RunTrace::Note("fog", fmt::format("{}: lethal fog, {} s to get out", gameObject().name(), kGraceSeconds));
  StartCoroutine(FadeFogDensity(true));
}

void FogDensityTrigger::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  HazardState& hazard = Hazard();
  graceTimer = 0.0f;
  if (m_counting) hazard.LeaveLethalFog();
  m_counting = false;
  RunTrace::Note("fog", fmt::format("{}: out of the lethal fog", gameObject().name()));
  StartCoroutine(FadeFogDensity(false));
}

void FogDensityTrigger::Update() {
  if (!m_counting) return;
  HazardState& hazard = Hazard();
  // Cleared elsewhere (the player died in another zone): this count is over too.
  if (!hazard.inLethalFog) {
    m_counting = false;
    return;
  }
  if (graceTimer > 0.0f) {
    graceTimer -= Time::deltaTime();
    return;
  }
  if (!m_graceNoted) {
    m_graceNoted = true;
    RunTrace::Note("fog", fmt::format("{}: the grace time is over", gameObject().name()));
  }
  if (PlayerAnimation::instance->isDead) return;
  RunTrace::Note("fog", fmt::format("{}: the fog kills the player", gameObject().name()));
  PlayerStatus::instance->Die(kDeathCause, kDeathState);
  m_counting = false;
  hazard.ClearLethalFog();
}

Coroutine FogDensityTrigger::FadeFogDensity(bool entering) {
  const float target = entering ? kThickDensity : 0.0f;
  RenderSettings::SetFogMode(FogMode::Exponential);
  RenderSettings::SetFog(true);
  float t = 0.0f;
  while (t < kFadeSeconds) {
    RenderSettings::SetFogDensity(Mathf::Lerp(RenderSettings::fogDensity(), target, t * 0.5f));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  RenderSettings::SetFogDensity(target);
  if (!entering) RenderSettings::SetFog(false);
  RunTrace::Note("fog", entering ? fmt::format("{}: the fog is thick ({})", gameObject().name(), target)
                                 : fmt::format("{}: the fog has gone (fog off)", gameObject().name()));
}

}  // namespace vg
