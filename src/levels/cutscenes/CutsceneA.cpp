#include "levels/cutscenes/CutsceneA.h"

#include <fmt/format.h>

#include "bosses/Boss.h"
#include "levels/SceneLightingManager.h"
#include "levels/cutscenes/Cue.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Color32.h"
#include "platform/core/Core.h"
#include "platform/render/Beautify.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr Vector3 kBossPlaced{0.0f, 0.25f, 1.5f}, kBossPlacedEuler{0.0f, -15.0f, 0.0f};
constexpr Vector3 kPlayerPlaced{-2.5f, 0.0f, 2.5f}, kPlayerPlacedEuler{0.0f, -60.0f, 0.0f};
constexpr Vector3 kModelEuler{0.0f, 90.0f, 0.0f};
constexpr Vector3 kCameraStart{-1.0f, 7.0f, 6.0f};
constexpr Vector3 kActorStart{-1.0f, 10.0f, 5.0f};

constexpr Vector3 kBossRestored{0.0f, 0.5f, 0.0f}, kBossRestoredEuler{0.0f, -90.0f, 0.0f};
constexpr Vector3 kPlayerRestored{-2.0f, 0.0f, 0.0f};
constexpr Vector3 kCameraRestored{-1.0f, 2.0f, -5.0f};

constexpr Vector3 kSunEuler{45.0f, 19.0f, 0.0f};
constexpr Color32 kFogBlue{120, 178, 255, 255}, kFogTeal{35, 90, 113, 255}, kFogWarm{255, 174, 0, 255};
constexpr Color32 kSunDim{161, 142, 62, 255}, kSunBright{255, 213, 150, 255};
constexpr Color32 kAmbientWarm{168, 141, 99, 255};

}  // namespace

void CutsceneA::Reflect(ClassBuilder<CutsceneA>& c) {
  c.Field("actor", &CutsceneA::actor);
  c.Field("clips", &CutsceneA::clips);
  c.Field("descending", &CutsceneA::descending);
  c.Field("chapter1Started", &CutsceneA::chapter1Started);
  c.Field("cueTargets", &CutsceneA::cueTargets);
  c.Field("visionObject", &CutsceneA::visionObject);
  c.Field("mover", &CutsceneA::mover);
  c.Field("moverActive", &CutsceneA::moverActive);
  c.Field("dissolveMaterial", &CutsceneA::dissolveMaterial);
  c.Field("captionLabel", &CutsceneA::captionLabel);
  c.Field("sceneBehaviours", &CutsceneA::sceneBehaviours);
  c.Coroutine(kPlayOpening, &CutsceneA::PlayOpening);
  c.Coroutine(kSkipSequence, &CutsceneA::SkipSequence);
}

std::string CutsceneA::CaptionKey(int clip) { return fmt::format("Caption.CutsceneA.{:02}", clip); }

void CutsceneA::Start() {
  SetBeautify(false);
  visionObject->SetActive(false);
  actor->transform().SetEulerAngles(kActorEuler);
  mover->gameObject().SetActive(false);
  captionLabel->SetText("");
}

void CutsceneA::Update() {
  if (descending) {
    Transform& visitor = actor->transform();
    if (visitor.position().y < kChapter1Height && !chapter1Started && !m_skipped) {
      StartChapter(PlayChapter1());
      chapter1Started = true;
    }
    const float step = Time::deltaTime() * kDescentSpeed;
    if (visitor.position().y > kDescentEnd.y) {
      visitor.SetPosition(Vector3::MoveTowards(visitor.position(), kDescentEnd, step));
    }
    Transform& camera = Camera::main()->transform();
    if (camera.position().z > kCameraEnd.z) {
      camera.SetPosition(Vector3::MoveTowards(camera.position(), kCameraEnd, step));
    } else {
      descending = false;
    }
  }
  if (moverActive) mover->SetPosition(Vector3::MoveTowards(mover->position(), kMoverEnd, Time::deltaTime()));
}

void CutsceneA::PlaceActors() {
  At(HudMenuManager::instance->panels, kSkipPanel)->SetActive(true);
  Boss::instance->kind1Transform->SetPositionAndRotation(kBossPlaced, Quaternion::Euler(kBossPlacedEuler));
  PlayerController::instance->cachedTransform->SetPositionAndRotation(kPlayerPlaced,
                                                                      Quaternion::Euler(kPlayerPlacedEuler));
  PlayerAnimation::instance->animator->transform().SetLocalEulerAngles(kModelEuler);
  PlayerController::instance->SetEnabled(false);
  PlayerAnimation::instance->SetState(1);
  PlaceMainCamera(kCameraStart, kCameraEuler);
  actor->transform().SetPosition(kActorStart);
  actor->SetActive(true);
  descending = true;
  SetSceneBehaviours(true);
}

void CutsceneA::SetLighting(int mode) {
  if (mode < 0 || mode > 2) return;
  Light& sun = *SceneLightingManager::instance->sceneLight;
  switch (mode) {
    case 0:
      SetCameraEffectB(true);
      sun.SetEnabled(false);
      RenderSettings::SetAmbientLight(Color::black());
      RenderSettings::SetFogColor(kFogBlue);
      RenderSettings::SetFogMode(FogMode::Linear);
      RenderSettings::SetFogStartDistance(-10.0f);
      RenderSettings::SetFogEndDistance(300.0f);
      RenderSettings::SetFog(true);
      break;
    case 1:
      RenderSettings::SetAmbientLight(Color::black());
      RenderSettings::SetFog(true);
      RenderSettings::SetFogColor(kFogTeal);
      RenderSettings::SetFogMode(FogMode::Exponential);
      RenderSettings::SetFogDensity(0.1f);
      sun.SetColor(kSunDim);
      sun.transform().SetEulerAngles(kSunEuler);
      sun.SetIntensity(1.0f);
      sun.SetEnabled(true);
      break;
    default:
      SetCameraEffectB(false);
      RenderSettings::SetFog(false);
      RenderSettings::SetAmbientLight(kAmbientWarm);
      sun.SetColor(kSunBright);
      sun.transform().SetEulerAngles(kSunEuler);
      sun.SetIntensity(1.8f);
      sun.SetEnabled(true);
      break;
  }
  RunTrace::Note("lighting", fmt::format("cutscene preset {}", mode));
}

void CutsceneA::ApplyWarmFog() {
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(-20.0f);
  RenderSettings::SetFogEndDistance(10.0f);
  RenderSettings::SetFogColor(kFogWarm);
  RenderSettings::SetFog(true);
}

Coroutine CutsceneA::FadeCaption(bool fadeIn, std::optional<std::string> text, float duration, float delay) {
  return m_fader.Fade(captionLabel, fadeIn, std::move(text), duration, delay);
}

void CutsceneA::PlayClip(int clip) { AudioManager::instance->PlaySfx(ClipAt(clips, clip)); }

void CutsceneA::CaptionIn(int clip) {
  StartCoroutine(FadeCaption(true, ui::Localization::Get(CaptionKey(clip)), 1.0f, 0.0f));
}

void CutsceneA::CaptionOut() { StartCoroutine(FadeCaption(false, std::nullopt, 1.0f, 0.0f)); }

WaitForSeconds CutsceneA::NarrationWait(int clip) const { return {ClipAt(clips, clip)->length() - 1.0f}; }

void CutsceneA::SetSceneBehaviours(bool on) {
  for (const Ref<Behaviour>& behaviour : sceneBehaviours) behaviour->SetEnabled(on);
}

void CutsceneA::CloseUpCamera() { PlaceMainCamera({0.18f, 1.19f, 2.58f}, {4.83f, -165.0f, 1.29f}); }

void CutsceneA::SetBeautify(bool on) { Beautify::instance()->SetEnabled(on); }

void CutsceneA::SetCameraEffectB(bool on) {
  Camera::main()->gameObject().GetComponent<CameraEffectB>()->SetEnabled(on);
}

void CutsceneA::StartCue(int index) { At(cueTargets, index)->Play(); }

void CutsceneA::StopRunningCues() {
  for (const Ref<Cue>& cue : cueTargets) {
    if (cue && cue->IsRunning()) cue->Stop();
  }
}

void CutsceneA::StartChapter(Coroutine chapter) { m_chapter = StartCoroutine(std::move(chapter)); }

void CutsceneA::Restore() {
  HudMenuManager::instance->ShowPanel(kNarrationPanel, false, 1);
  PlayerAnimation::instance->SetState(0);
  PlayerAnimation::instance->animator->transform().SetEulerAngles(kModelEuler);
  PlayerController::instance->cachedTransform->SetPosition(kPlayerRestored);
  PlayerController::instance->SetEnabled(true);
  Boss::instance->kind1Transform->SetPositionAndRotation(kBossRestored,
                                                         Quaternion::Euler(kBossRestoredEuler));
  Camera::main()->transform().SetPosition(kCameraRestored);
}

void CutsceneA::PlayBossClosingClip() {
  AudioManager::instance->PlaySfx(
      ClipAt(Boss::instance->GetComponent<SoundSet>()->clipList, kBossClosingClip));
}

}  // namespace vg
