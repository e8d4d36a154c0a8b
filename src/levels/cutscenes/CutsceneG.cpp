#include "levels/cutscenes/CutsceneG.h"

#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "levels/LevelSoundSlots.h"
#include "levels/cutscenes/CutsceneF.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr float kScreenFadeSeconds = 3.0f;

Transform& MainView() { return Camera::main()->transform(); }

void PlaceView(const Vector3& position, const Quaternion& rotation) {
  MainView().SetPositionAndRotation(position, rotation);
}

ScreenFadeOverlay& Overlay() { return *Camera::main()->GetComponent<ScreenFadeOverlay>(); }

void FlashOverlay(const Color& from, const Color& to) {
  ScreenFadeOverlay& overlay = Overlay();
  overlay.SetColor(from);
  overlay.FadeTo(to, kScreenFadeSeconds);
}

}  // namespace

void CutsceneG::Reflect(ClassBuilder<CutsceneG>& c) {
  c.Field("figure", &CutsceneG::figure);
  c.Field("trailEffect", &CutsceneG::trailEffect);
  c.Field("npc", &CutsceneG::npc);
  c.Field("sceneRenderer", &CutsceneG::sceneRenderer);
  c.Field("running", &CutsceneG::running);
  c.Coroutine(kLandingSequence, &CutsceneG::LandingSequence);
  c.Coroutine(kHandOverSequence, &CutsceneG::HandOverSequence);
  c.Coroutine(kIntroSequence, &CutsceneG::IntroSequence);
  RegisterInstance(c);
}

void CutsceneG::Awake() { BecomeInstance(); }

void CutsceneG::Start() {
  if (!SaveManager::current.openingDialogueDone) {
    StartCoroutine(kIntroSequence);
    return;
  }
  ApplyAfterState();
}

void CutsceneG::ApplyAfterState() {
  RunTrace::Note("cutscene", "the opening was seen: the scene as it is after it");
  FigureRoot()->gameObject().SetActive(false);
  npc->SetPositionAndRotation(kNpcPlace, Quaternion::Euler(kNpcEuler));
  npc->GetChild(1)->gameObject().GetComponent<NpcConversation>()->talkEnabled = true;
  const SaveData& record = SaveManager::current;
  // Before any progress the character keeps the conversation the scene gives it.
  if (record.storyProgress > 0) {
    npc->GetComponentInChildren<NpcConversation>()->key =
        std::string(record.bossStageCleared6 ? kTalkKeyLastBossBeaten : kTalkKeyOnTheWay);
  }
  PlaceView(kAfterCamera, Quaternion::identity());
  Camera::main()->SetClearFlags(CameraClearFlags::Skybox);
  FollowCamera::instance->followEnabled = true;
  SetCameraEffectC(false);
  sceneRenderer->SetEnabled(true);
  AudioManager::instance->StartCoroutine(AudioManager::kFadeInAmbience, Value{0});
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  actions.SetActionsEnabled(true);
  actions.modelTargetRotation = Quaternion::identity();
  actions.model->SetLocalRotation(actions.modelTargetRotation);
}

Coroutine CutsceneG::IntroSequence() {
  RunTrace::Note("cutscene", kIntroSequence);
  running = true;
  GameFlowManager::instance->controlEnabled = false;
  const Ref<Camera> camera = Camera::main();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::black());
  sceneRenderer->SetEnabled(false);
  FollowCamera::instance->followEnabled = false;
  PlayerActionLogic::instance->SetActionsEnabled(false);

  co_await WaitForSeconds{2.5f};
  HudMenuManager& hud = *HudMenuManager::instance;
  At(hud.panels, kSkipPanel)->SetActive(true);
  hud.ShowPanel(kMessagePanel, true, kHudList);
  ShowMessage(CutsceneF::kMessageKeys[0]);

  co_await WaitForSeconds{2.0f};
  FigureRoot()->SetPosition(kFarFigure);
  SetFigureState(kRunState);
  MainView().SetEulerAngles(kFirstPanEuler);
  co_await Pan(kFirstPanFrom, kFirstPanTo);

  co_await WaitForSeconds{0.5f};
  SetOneShotSources(false);

  co_await WaitForSeconds{2.0f};
  ShowMessage(kSecondMessageKey);

  co_await WaitForSeconds{1.0f};
  SetOneShotSources(true);
  MainView().SetEulerAngles(kRisePanEuler);
  co_await Pan(kRisePanFrom, kRisePanTo);
  // The same path again, rolled the other way.
  MainView().SetEulerAngles(kRollBackPanEuler);
  co_await Pan(kRisePanFrom, kRisePanTo);

  PlaceView(kApproachCamera, Quaternion::identity());
  co_await Approach();
  SetFigureState(kIdleState);
  FigureRoot()->SetPosition(kApproachEnd);
  StartCoroutine(kLandingSequence);
}

Coroutine CutsceneG::LandingSequence() {
  RunTrace::Note("cutscene", kLandingSequence);
  MainView().SetRotation(Quaternion::identity());
  HudMenuManager::instance->ShowPanel(kSkipPanel, false, kHudList);
  FlashOverlay(Color::clear(), Color::white());
  trailEffect->Stop();
  FigureRoot()->SetPosition(kOutOfSight);

  co_await WaitForSeconds{2.0f};
  // Also what makes a skip during the muted part of the intro safe.
  SetOneShotSources(true);
  const PlayerSoundSet& playerSounds = *PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(ClipAt(playerSounds.*LevelSoundSlots::kCutsceneClips, kLandingClip));
  FigureRoot()->SetPositionAndRotation(kLandingPoint, Quaternion::Euler(kLandingEuler));
  SetFigureState(kLandedState);

  co_await WaitForSeconds{1.0f};
  SetCameraEffectC(false);
  // Control comes back while the player's object stays hidden: the figure stands in until the hand-over.
  GameFlowManager::instance->controlEnabled = true;
  Camera::main()->SetClearFlags(CameraClearFlags::Skybox);
  FlashOverlay(Color::white(), Color::clear());
  MainView().SetPosition(kLandingCamera);
  sceneRenderer->SetEnabled(true);
  PlayerActionLogic::instance->gameObject().SetActive(false);

  co_await WaitForSeconds{1.0f};
  AudioManager& audio = *AudioManager::instance;
  audio.PlaySfx(FirstClip(npc->gameObject().GetComponent<SoundSet>()->clip08));
  HudMenuManager::instance->ShowSubtitle(kFirstSubtitleKey);
  audio.musicSource->Stop();
  audio.StartCoroutine(AudioManager::kFadeInAmbience, Value{0});
  running = false;
}

Coroutine CutsceneG::HandOverSequence() {
  RunTrace::Note("cutscene", kHandOverSequence);
  SetFigureState(kWalkState);
  // Kept as a reference: a figure destroyed meanwhile ends the walk with an error.
  const Ref<Transform> root = FigureRoot();
  const Quaternion facing = Quaternion::Euler(kStartEuler);
  for (float elapsed = 0.0f; elapsed < kHandOverSeconds; elapsed += Time::deltaTime()) {
    const float t = elapsed / kHandOverSeconds;
    root->SetPositionAndRotation(Vector3::Lerp(root->position(), kStartPoint, t),
                                 Quaternion::Lerp(figure->transform().rotation(), facing, t));
    co_await NextFrame{};
  }
  root->SetPositionAndRotation(kStartPoint, facing);
  root->gameObject().SetActive(false);
  PlayerAnimation::instance->animator->transform().SetRotation(facing);
  PlayerActionLogic::instance->gameObject().SetActive(true);
  RunTrace::Note("cutscene", "the player takes the figure's place");
}

Coroutine CutsceneG::Pan(Vector3 from, Vector3 to) {
  const Ref<Transform> view = MainView();
  for (float elapsed = 0.0f; elapsed < kPanSeconds; elapsed += Time::deltaTime()) {
    view->SetPosition(Vector3::Lerp(from, to, elapsed / kPanSeconds));
    co_await NextFrame{};
  }
  view->SetPosition(to);
}

Coroutine CutsceneG::Approach() {
  const Ref<Transform> root = FigureRoot();
  root->SetPosition(kApproachStart);
  trailEffect->Play();
  for (float elapsed = 0.0f; elapsed < kApproachSeconds; elapsed += Time::deltaTime()) {
    root->SetPosition(Vector3::Lerp(kApproachStart, kApproachEnd, elapsed / kApproachSeconds));
    co_await NextFrame{};
  }
}

Ref<Transform> CutsceneG::FigureRoot() const { return figure->transform().parent(); }

void CutsceneG::SetFigureState(int state) const {
  figure->SetInteger(PlayerAnimation::kStateParameter, state);
}

void CutsceneG::SetOneShotSources(bool enabled) const {
  for (const Ref<AudioSource>& source : AudioManager::instance->sfxSources) source->SetEnabled(enabled);
}

void CutsceneG::ShowMessage(std::string_view key) const {
  HudMenuManager::instance->ShowTimedMessage(key, kMessageSeconds, kNeutralText, false, kNeutralText, false);
}

void CutsceneG::SetCameraEffectC(bool enabled) const {
  Camera::main()->GetComponent<CameraEffectC>()->SetEnabled(enabled);
}

}  // namespace vg
