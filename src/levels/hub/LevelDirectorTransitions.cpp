// The hub director's moving half: leaving the hub, switching stages and the hub's scripted moments.
#include <string>

#include <fmt/format.h>

#include "dialogue/DialogueSequencer.h"
#include "dialogue/NpcTalker.h"
#include "enemies/FleeingCreatureAI.h"
#include "levels/LevelSoundSlots.h"
#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/HubTexts.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/HubAnimState.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerOrbitCamera.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr float kExitFadeSeconds = 2.0f;
constexpr float kExitLoadSeconds = 3.0f;
constexpr float kSwitchFadeSeconds = 0.5f;
constexpr float kFirstVisitStepSeconds = 1.0f;
constexpr float kHelpFadeSeconds = 2.0f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrowWatchSeconds = 2.0f;
constexpr float kCharacterAnimSeconds = 3.0f;

// Animator states of the hub's characters.
constexpr int kHelpedCharacterState = 16;
constexpr int kStageActorState = 3;

// Where the camera watches the stage-1 object grow.
constexpr Vector3 kGrowCameraPosition{19.0f, 0.0f, 1.0f};
constexpr Vector3 kGrowCameraEuler{12.0f, 90.0f, 0.0f};

ScreenFadeOverlay& Fade() { return *Camera::main()->gameObject().GetComponent<ScreenFadeOverlay>(); }

// The animation state integer of the first animator on the object or under it; none, nothing.
void SetAnimState(const GameObject& object, int state) {
  if (const Ref<Animator> animator = object.GetComponentInChildren<Animator>()) {
    animator->SetInteger(PlayerAnimation::kStateParameter, state);
  }
}

// The hub character helped in the stage: stage 1 has two, told apart by the player's side of x = 0.
int HelpedCharacter(int stage) {
  if (stage <= 0) return 0;
  if (stage == 1) return PlayerCharacterRig::instance->transform().position().x < 0.0f ? 1 : 2;
  return stage + 1;
}

// What every exit does to sound and picture before the load.
void FadeOutForExit() {
  AudioManager& audio = *AudioManager::instance;
  audio.StartCoroutine(AudioManager::kFadeRoutine, 0);
  audio.PlaySfx(audio.levelEndClip);
  Fade().FadeTo(Color::black(), kExitFadeSeconds);
}

}  // namespace

void LevelDirector::ExitStage(int scene) {
  RunTrace::Note("hub", fmt::format("leaving for scene {}", scene));
  DialogueSequencer::instance->dialogueOpen = false;
  instance->controlEnabled = false;
  exitTarget = scene;
  PersistentSession::instance->entryRoom = 0;
  FadeOutForExit();
  Invoke(kLoadExitScene, kExitLoadSeconds);
}

void LevelDirector::ExitStageFromPanel() {
  RunTrace::Note("hub", fmt::format("leaving for scene {}", exitTarget));
  controlEnabled = false;
  HudMenuManager::instance->ShowPanel(HudMenuManager::kHintPanel, false, 1);
  FadeOutForExit();
  Invoke(kLoadExitScene, kExitLoadSeconds);
  PlayerCharacterRig::instance->controlEnabled = false;
  exiting = true;
}

void LevelDirector::Update() {
  if (InputBindingsManager::instance->actions.interact.WasPressed() && !exiting && exitTarget > 0 &&
      Time::timeScale() == 1.0f) {
    ExitStageFromPanel();
  }
}

void LevelDirector::LoadExitScene() {
  PersistentSession& session = *PersistentSession::instance;
  session.loadMode = PersistentSession::kLoadTarget;
  session.targetScene = exitTarget;
  SceneManager::LoadScene(GameScenes::kLoading);
}

void LevelDirector::ShowStageRoot(int shown, int next) {
  At(stageRoots, shown)->SetActive(false);
  At(stageRoots, next)->SetActive(true);
}

Coroutine LevelDirector::FirstVisitRoutine() {
  co_await WaitForSeconds{kFirstVisitStepSeconds};
  PlayerCharacterRig& rig = *PlayerCharacterRig::instance;
  rig.controlEnabled = false;
  if (rig.animator) HubAnimState::Set(*rig.animator, HubAnimState::kIdle);
  co_await WaitForSeconds{kFirstVisitStepSeconds};

  controlEnabled = false;
  RunTrace::Note("hub", "first visit");
  HudMenuManager::instance->ShowSubtitle(HubTexts::kFirstVisitKey);
  SaveManager::current.hubIntroState = 1;
  const Vector3 at = GameObject::FindWithTag(kPlayerTag)->transform().position();
  SaveManager::SaveCheckpoint(0, at, GameScenes::kHub, stage, true, false);
}

Coroutine LevelDirector::StageSwitchRoutine(int newStage) {
  if (!IsStage(newStage)) {
    Debug::LogError(fmt::format("LevelDirector: no hub stage {} to switch to", newStage), this);
    co_return;
  }
  PlayerCharacterRig::instance->controlEnabled = false;
  const int previous = stage;
  stage = newStage;
  RunTrace::Note("hub", fmt::format("switch from stage {} to stage {}", previous, newStage));
  Fade().FadeTo(Color::black(), kSwitchFadeSeconds);
  co_await WaitForSeconds{kSwitchFadeSeconds};

  ShowStageRoot(previous, stage);
  if (PersistentSession::instance) PersistentSession::instance->entryType = 0;
  PlayerCharacterRig::instance->SetPose();
  HudMenuManager::instance->ShowProgressMenu(false);
  ApplyStage();
  co_await WaitForSeconds{kSwitchFadeSeconds};

  Fade().FadeTo(Color::clear(), kSwitchFadeSeconds);
  PlayerCharacterRig::instance->controlEnabled = true;
}

Coroutine LevelDirector::HelpCharacterRoutine() {
  controlEnabled = false;
  HudMenuManager& hud = *HudMenuManager::instance;
  hud.menuState.clear();
  hud.currentSubtitleKey.clear();
  AudioManager& audio = *AudioManager::instance;
  audio.musicSource->Stop();
  hud.ShowPanel(HudMenuManager::kHintPanel, false, 0);
  const int helped = HelpedCharacter(stage);
  RunTrace::Note("hub", fmt::format("helping character {}", helped));
  const Ref<GameObject> character = At(npcs, helped);
  SetAnimState(*character, kHelpedCharacterState);
  // Always the first character's sound, whoever is helped.
  audio.PlaySfx(FirstClip(At(npcs, 0)->GetComponent<SoundSet>()->clip11));
  Fade().FadeTo(Color::white(), kHelpFadeSeconds);
  co_await WaitForSeconds{kHelpFadeSeconds};

  // The side is asked again: the player may have moved meanwhile.
  HubSaveFlags::NpcDone(SaveManager::current, HelpedCharacter(stage)) = true;
  // Control comes back before the save: the hub refuses a save while it is withdrawn.
  controlEnabled = true;
  SaveManager::SaveCheckpoint(0, Vector3::zero(), GameScenes::kHub, stage, true, false);
  ApplyStage();
  HudMenuManager::instance->currentSubtitleKey = std::string(HubTexts::kHelpedKey);
  character->GetComponent<NpcTalker>()->RefreshThresholdDialogue(true);
  DialogueSequencer::instance->Advance();
  Fade().FadeTo(Color::clear(), kHelpFadeSeconds);
}

Coroutine LevelDirector::GrowRevealRoutine() {
  controlEnabled = false;
  HudMenuManager::instance->ShowPanel(HudMenuManager::kSubtitlePanel, false, 1);
  const Ref<Camera> camera = Camera::main();
  const Ref<PlayerOrbitCamera> orbit = camera->gameObject().GetComponent<PlayerOrbitCamera>();
  if (orbit) orbit->SetEnabled(false);
  Transform& view = camera->transform();
  const Vector3 keptPosition = view.position();
  const Quaternion keptRotation = view.rotation();
  view.SetPosition(kGrowCameraPosition);
  view.SetRotation(Quaternion::Euler(kGrowCameraEuler));
  AudioManager::instance->PlaySfx(FirstClip(creature->gameObject().GetComponent<SoundSet>()->clip03));
  RunTrace::Note("hub", "the stage-1 object grows");
  // Each pass goes part of the way left, so the growth eases out; the last assignment completes it.
  for (float t = 0.0f; t < kGrowSeconds; t += Time::deltaTime()) {
    growObject->SetLocalScale(Vector3::Lerp(growObject->localScale(), Vector3::one(), 2.0f * t));
    co_await NextFrame{};
  }
  growObject->SetLocalScale(Vector3::one());
  growObject->gameObject().GetComponent<Collider>()->SetEnabled(true);
  growObject->gameObject().GetComponent<Animator>()->Play(HubTexts::kGrownState, 0, 0.0f);
  const PlayerSoundSet& sounds = *PlayerCharacterRig::instance->gameObject().GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(FirstClip(sounds.*LevelSoundSlots::kClearClip));
  co_await WaitForSeconds{kGrowWatchSeconds};

  if (camera) {
    camera->transform().SetPosition(keptPosition);
    camera->transform().SetRotation(keptRotation);
  }
  if (orbit) orbit->SetEnabled(true);
  controlEnabled = true;
  HudMenuManager::instance->ShowSubtitle(HubTexts::kGrownKey);
}

Coroutine LevelDirector::CharacterAnimRoutine() {
  animObject->SetActive(true);
  SetAnimState(*At(stageObjectsB, 1), kStageActorState);
  co_await WaitForSeconds{kCharacterAnimSeconds};
  if (const Ref<Animator>& animator = PlayerCharacterRig::instance->animator) {
    HubAnimState::Set(*animator, HubAnimState::kScripted);
  }
}

}  // namespace vg
