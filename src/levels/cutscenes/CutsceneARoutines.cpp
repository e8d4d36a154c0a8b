#include "levels/cutscenes/CutsceneA.h"

#include <vector>

#include "camera/FollowCamera.h"
#include "levels/SceneLightingManager.h"
#include "levels/cutscenes/Cue.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"

namespace vg {

namespace {

constexpr Vector3 kHighEuler{-10.0f, 0.0f, 0.0f};
constexpr Vector3 kHighCamera{-1.0f, 4.0f, 2.0f};

}  // namespace

Coroutine CutsceneA::PlayOpening() {
  Camera::main()->gameObject().GetComponent<FollowCamera>()->SetEnabled(false);
  FadeScreen(Color::black(), 0.1f);
  At(HudMenuManager::instance->panels, kStatusPanel)->SetActive(false);
  SetSceneBehaviours(false);
  PlayClip(0);
  co_await WaitForSeconds{2.0f};
  PlayClip(1);
  co_await WaitForSeconds{2.0f};
  SetLighting(0);
  FadeScreen(Color::clear(), 5.0f);
  AudioManager::instance->PlayMusic(kOpeningMusic);
  PlaceActors();
}

Coroutine CutsceneA::PlayChapter1() {
  PlayClip(2);
  HudMenuManager::instance->ShowPanel(kNarrationPanel, true, 1);
  CaptionIn(2);
  co_await NarrationWait(2);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlayClip(3);
  CaptionIn(3);
  CloseUpCamera();
  co_await NarrationWait(3);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlayClip(4);
  CaptionIn(4);
  StartCue(0);
  co_await NarrationWait(4);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  if (At(cueTargets, 0)->IsRunning()) At(cueTargets, 0)->Stop();
  PlayClip(5);
  CaptionIn(5);
  CloseUpCamera();
  co_await NarrationWait(5);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  SetBeautify(true);
  SetCameraEffectB(false);
  PlayClip(6);
  CaptionIn(6);
  FadeScreen(Color::clear(), 2.0f);
  StartCue(1);
  visionObject->SetActive(true);
  co_await NarrationWait(6);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  SetBeautify(false);
  SetCameraEffectB(true);
  visionObject->SetActive(false);
  PlayClip(7);
  CaptionIn(7);
  CloseUpCamera();
  co_await NarrationWait(7);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  StartCue(2);
  PlayClip(8);
  CaptionIn(8);
  co_await NarrationWait(8);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlayClip(9);
  CaptionIn(9);
  co_await NarrationWait(9);
  CaptionOut();
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  StartChapter(PlayChapter2());
}

Coroutine CutsceneA::PlayChapter2() {
  SetLighting(1);
  actor->transform().SetPosition({214.0f, -33.5f, 30.0f});
  actor->transform().SetEulerAngles({0.0f, -90.0f, 0.0f});
  PlayClip(10);
  CaptionIn(10);
  StartCue(3);
  FadeScreen(Color::clear(), 2.0f);
  co_await WaitForSeconds{kChapter2Hold};
  CaptionOut();
  co_await WaitForSeconds{2.0f};
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  StartChapter(PlayChapter3());
}

Coroutine CutsceneA::PlayChapter3() {
  SetLighting(0);
  actor->transform().SetPosition(kDescentEnd);
  actor->transform().SetEulerAngles(kActorEuler);
  StartCue(4);
  FadeScreen(Color::clear(), 0.5f);
  PlayClip(11);
  CaptionIn(11);
  co_await WaitForSeconds{1.5f};
  StartCue(5);
  PlaceMainCamera({-1.0f, 2.0f, -2.0f}, kCameraEuler);
  co_await WaitForSeconds{4.0f};
  CaptionOut();
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.0f};
  SetBeautify(true);
  PlayClip(12);
  CaptionIn(12);
  FadeScreen(Color::clear(), 2.0f);
  StartCue(6);
  co_await WaitForSeconds{8.0f};
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlayClip(13);
  CaptionIn(13);
  co_await NarrationWait(13);
  CaptionOut();
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  SetBeautify(false);
  StartChapter(PlayChapter4());
}

Coroutine CutsceneA::PlayChapter4() {
  SetLighting(2);
  SceneLightingManager::instance->sceneLight->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
  StartCue(7);
  FadeScreen(Color::clear(), 2.0f);
  PlayClip(14);
  CaptionIn(14);
  co_await NarrationWait(14);
  CaptionOut();
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  StartChapter(PlayFinale());
}

Coroutine CutsceneA::PlayFinale() {
  SetLighting(0);
  PlaceMainCamera(kCameraEnd, kCameraEuler);
  FadeScreen(Color::clear(), 2.0f);
  PlayClip(15);
  CaptionIn(15);
  co_await NarrationWait(15);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlaceMainCamera({-3.34f, 4.73f, 6.46f}, {3.91f, 156.11f, -1.94f});
  mover->gameObject().SetActive(true);
  moverActive = true;
  PlayClip(16);
  CaptionIn(16);
  co_await NarrationWait(16);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  mover->gameObject().SetActive(false);
  PlaceMainCamera(kHighCamera, kHighEuler);
  SetAnimState(*actor, 4);
  PlayClip(17);
  CaptionIn(17);
  co_await NarrationWait(17);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  CloseUpCamera();
  PlayClip(18);
  CaptionIn(18);
  co_await NarrationWait(18);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlaceMainCamera(kHighCamera, kHighEuler);
  SetAnimState(*actor, 17);
  PlayClip(19);
  CaptionIn(19);
  co_await NarrationWait(19);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  StartCue(8);
  PlayClip(20);
  CaptionIn(20);
  co_await NarrationWait(20);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlayClip(21);
  CaptionIn(21);
  co_await NarrationWait(21);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  StartCue(9);
  PlayClip(22);
  CaptionIn(22);
  co_await NarrationWait(22);
  CaptionOut();
  co_await WaitForSeconds{1.0f};
  PlaceMainCamera(kCameraEnd, kCameraEuler);
  PlayClip(23);
  CaptionIn(23);
  SetAnimState(*actor, 14);
  // The dissolve: every renderer of the visitor fades from opaque white to clear together.
  const std::vector<Ref<Renderer>> renderers = actor->GetComponentsInChildren<Renderer>();
  for (const Ref<Renderer>& renderer : renderers) renderer->SetMaterial(dissolveMaterial);
  for (float elapsed = 0.0f; elapsed < kDissolveSeconds; elapsed += Time::deltaTime()) {
    const Color color = Color::Lerp(Color::white(), Color::clear(), elapsed / kDissolveSeconds);
    for (const Ref<Renderer>& renderer : renderers) renderer->material()->SetColor(color);
    co_await NextFrame{};
  }
  for (const Ref<Renderer>& renderer : renderers) renderer->material()->SetColor(Color::clear());
  actor->SetActive(false);
  CaptionOut();
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  Restore();
  FadeScreen(Color::clear(), 2.0f);
  At(HudMenuManager::instance->panels, kSkipPanel)->SetActive(false);
  co_await WaitForSeconds{2.0f};
  HudMenuManager::instance->ShowSubtitle(kClosingSubtitleKey);
  PlayBossClosingClip();
}

Coroutine CutsceneA::SkipSequence() {
  // The chapters stop first, so none of them moves the camera or switches an effect after the restore,
  // and the descent starts none from now on.
  m_skipped = true;
  StopCoroutine(m_chapter);
  StopCoroutine(kPlayOpening);
  RunTrace::Note("cutscene", "skipped");
  At(HudMenuManager::instance->panels, kSkipPanel)->SetActive(false);
  AudioManager::instance->StopAllSfx();
  AudioManager::instance->StopAllLoops();
  StopRunningCues();
  SetLighting(0);
  SetBeautify(false);
  visionObject->SetActive(false);
  mover->gameObject().SetActive(false);
  actor->SetActive(false);
  CaptionOut();
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.5f};
  Restore();
  Camera::main()->transform().SetEulerAngles(Vector3::zero());
  // A skip before the actors are placed would leave them off from the opening.
  SetSceneBehaviours(true);
  FadeScreen(Color::clear(), 2.0f);
  co_await WaitForSeconds{2.0f};
  HudMenuManager::instance->ShowSubtitle(kClosingSubtitleKey);
  AudioManager::instance->StopAllSfx();
  AudioManager::instance->StopAllLoops();
  PlayBossClosingClip();
  StopRunningCues();
  StopAllCoroutines();
}

}  // namespace vg
