#include "levels/cutscenes/TriggeredSequenceD.h"

#include <fmt/format.h>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "dialogue/NpcActor.h"
#include "levels/LevelSoundSlots.h"
#include "levels/cutscenes/CutsceneF.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "levels/cutscenes/Performer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VideoPlayer.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerSoundSet.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr Vector3 kSavedCheckpoint{515.0f, 9.0f, 45.0f};
constexpr int kFinalePanel = 3;
constexpr int kAmbienceClip = 5;

const ClipList& PlayerClips(LevelSoundSlots::Slot slot) {
  return (*PlayerController::instance->GetComponent<PlayerSoundSet>()).*slot;
}

void Perform(int which) { At(CutsceneF::instance->performers, which)->Perform(); }

}  // namespace

void TriggeredSequenceD::Reflect(ClassBuilder<TriggeredSequenceD>& c) {
  c.Field("burstA", &TriggeredSequenceD::burstA);
  c.Field("figure", &TriggeredSequenceD::figure);
  c.Field("glow", &TriggeredSequenceD::glow);
  c.Field("afterglow", &TriggeredSequenceD::afterglow);
  c.Field("sinker", &TriggeredSequenceD::sinker);
  c.Field("extraSetting", &TriggeredSequenceD::extraSetting);
  c.Field("openingClips", &TriggeredSequenceD::openingClips);
  c.Field("flashClip", &TriggeredSequenceD::flashClip);
  c.Field("sinking", &TriggeredSequenceD::sinking);
  c.Field("burstB", &TriggeredSequenceD::burstB);
  c.Field("glowLoop", &TriggeredSequenceD::glowLoop);
  c.Field("video", &TriggeredSequenceD::video);
  c.Field("hiddenAtFlash", &TriggeredSequenceD::hiddenAtFlash);
  c.Field("lateClip", &TriggeredSequenceD::lateClip);
  c.Field("blastObject", &TriggeredSequenceD::blastObject);
  c.Field("blastClip", &TriggeredSequenceD::blastClip);
  c.Coroutine(kBeginFinale, &TriggeredSequenceD::BeginFinale);
}

void TriggeredSequenceD::Awake() {
  m_glowLight = glow->transform().GetChild(1)->gameObject().GetComponent<Behaviour>();
}

void TriggeredSequenceD::Start() {
  figure->SetActive(false);
  afterglow->SetActive(false);
  sinker->SetActive(false);
  m_glowLight->SetEnabled(false);
}

void TriggeredSequenceD::Update() {
  if (!sinking) return;
  Transform& moving = sinker->transform();
  if (moving.position().y > kSinkFloor) {
    moving.Translate(Vector3::down() * Time::deltaTime());
  } else {
    sinking = false;
  }
}

Coroutine TriggeredSequenceD::BeginFinale() {
  RunTrace::Note("finale", "the blast");
  Time::SetTimeScale(kBlastScale);
  FollowCamera::instance->StartTransition(5.0f, 0.0f);
  const Ref<GameObject> boss = &Boss::instance->gameObject();
  blastObject->transform().SetPosition(boss->transform().position());
  blastObject->SetActive(true);
  AudioManager::instance->PlaySfx(blastClip);
  CutsceneF::instance->openingObject->SetActive(false);
  for (const Ref<GameObject>& effect : boss->GetComponent<ArenaObjectSetup>()->kind5Objects) {
    if (effect->activeSelf()) effect->SetActive(false);
  }
  boss->GetComponent<NpcActor>()->phaseObject->SetActive(false);
  // Three real seconds at the slowed scale.
  co_await WaitForSeconds{Time::timeScale() * kBlastRealSeconds};
  Time::SetTimeScale(1.0f);
  StartCoroutine(PlayFinale());
}

Coroutine TriggeredSequenceD::PlayFinale() {
  SaveData& record = SaveManager::current;
  record.cutsceneFlag1 = false;
  record.cutsceneValue = 0;
  record.bossStageCleared6 = true;
  // The next load is the hub whatever happens from here on; a refused or unwritten save is told as such.
  if (!SaveManager::SaveCheckpoint(0, kSavedCheckpoint, kHubScene, kHubRoom, true, false)) {
    Debug::LogError("TriggeredSequenceD.PlayFinale: the checkpoint toward the hub was not saved", this);
  }
  AchievementTracker::instance->Unlock(kAchievement);
  HudMenuManager::instance->ShowPanel(kFinalePanel, false, 1);
  const Ref<AudioManager> audio = AudioManager::instance;
  audio->StartCoroutine(AudioManager::kFadeRoutine, Value{0});
  audio->StartCoroutine(AudioManager::kFadeInAmbience, Value{kAmbienceClip});
  audio->PlaySfx(At(openingClips, 0));
  GameFlowManager::instance->controlEnabled = false;
  PlayerController::instance->gameObject().SetActive(false);
  figure->transform().SetPosition(Vector3(54.0f, 0.0f, 0.0f));
  figure->SetActive(true);
  SetAnimState(*figure, 15);
  FollowCamera::instance->SetEnabled(false);
  PlaceMainCamera(Vector3(49.57f, 1.44f, -1.508f), Vector3(0.0f, 68.52f, 0.0f));
  co_await WaitForSeconds{3.0f};

  // Kept as handles: the actor may be destroyed while the finale waits.
  const Ref<Transform> actor = CutsceneF::instance->mainActor;
  const Ref<GameObject> actorObject = &actor->gameObject();
  actor->SetPosition(Vector3(46.0f, 0.0f, 0.0f));
  actor->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
  actorObject->SetActive(true);
  PlaceMainCamera(Vector3(49.57f, 1.44f, -1.15f), Vector3(0.0f, -62.8f, 0.0f));
  SetAnimState(*actorObject, 25);
  audio->PlaySfx(ClipAt(PlayerClips(LevelSoundSlots::kActionClips), 0));
  const Ref<AudioClip> strain = FirstClip(PlayerClips(LevelSoundSlots::kHoldLoopClip));
  audio->SetLoop(true, strain);
  burstA->Play();
  burstB->Play();
  Perform(3);
  co_await WaitForSeconds{2.0f};

  burstA->Stop();
  co_await WaitForSeconds{1.0f};

  burstB->Stop();
  audio->SetLoop(false, strain);
  SetAnimState(*actorObject, 78);
  audio->PlaySfx(FirstClip(PlayerClips(LevelSoundSlots::kEventClip)));
  co_await WaitForSeconds{0.4f};

  audio->PlaySfx(FirstClip(PlayerClips(LevelSoundSlots::kItemUseClip)));
  co_await WaitForSeconds{0.1f};

  glow->Play();
  m_glowLight->SetEnabled(true);
  audio->SetLoop(true, glowLoop);
  co_await WaitForSeconds{0.5f};

  Perform(4);
  co_await WaitForSeconds{4.0f};

  RunTrace::Note("finale", "the white flash");
  SetAnimState(*actorObject, 1);
  glow->gameObject().SetActive(false);
  audio->SetLoop(false, glowLoop);
  audio->PlaySfx(flashClip);
  afterglow->SetActive(true);
  Time::SetTimeScale(kFlashScale);
  FadeScreen(Color::white(), 2.0f);
  audio->StartCoroutine(AudioManager::kFadeRoutine, Value{1});
  // Four real seconds at the slowed scale.
  co_await WaitForSeconds{2.0f};

  hiddenAtFlash->SetActive(false);
  audio->musicSource->SetLoop(false);
  audio->PlayMusic(kFinaleMusic);
  figure->SetActive(false);
  Time::SetTimeScale(1.0f);
  actor->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
  SetAnimState(*actorObject, 81);
  FadeScreen(Color::clear(), 2.0f);
  sinker->SetActive(true);
  sinking = true;
  Perform(5);
  co_await WaitForSeconds{2.0f};

  audio->PlaySfx(lateClip);
  co_await WaitForSeconds{20.0f};

  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.0f};

  At(CutsceneF::instance->performers, 5)->Stop();
  sinker->SetActive(false);
  StartCoroutine(PlayClosingVideo());
}

Coroutine TriggeredSequenceD::PlayClosingVideo() {
  RunTrace::Note("finale", fmt::format("the closing video ({} s)", video->length()));
  GameObject::Find(kHiddenBeforeVideoA)->SetActive(false);
  GameObject::Find(kHiddenBeforeVideoB)->SetActive(false);
  PlaceMainCamera(Vector3(1000.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f));
  FadeScreen(Color::clear(), 1.0f);
  RenderSettings::SetFog(false);
  const Ref<Camera> camera = Camera::main();
  camera->SetBackgroundColor(Color::black());
  CutsceneF::instance->mainActor->gameObject().SetActive(false);
  camera->GetComponent<ImageEffectA>()->SetEnabled(false);
  camera->GetComponent<ImageEffectB>()->SetEnabled(false);
  video->Play();
  co_await WaitForSeconds{static_cast<float>(video->length())};
  RunTrace::Note("finale", "the level ends into the hub");
  GameFlowManager::instance->EndLevel(kHubScene, kEntryType, kHubRoom);
}

}  // namespace vg
