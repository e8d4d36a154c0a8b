#include "levels/cutscenes/RevealSequenceB.h"

#include <fmt/format.h>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"
#include "services/SaveData.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr Vector3 kCameraBehindPlayer{0.0f, 1.0f, -3.0f};
constexpr Vector3 kArrivalCamera{-4.0f, 9.0f, 6.5f};
constexpr Vector3 kArrivalCameraEuler{12.0f, 0.0f, 0.0f};
constexpr Vector3 kArrivalAt{-10.5f, 4.0f, 16.0f};
constexpr Vector3 kArrivalEuler{0.0f, 90.0f, 0.0f};
constexpr Vector3 kRevealCamera{0.0f, 10.0f, 10.0f};
constexpr Vector3 kRevealCameraEuler{15.0f, 0.0f, 0.0f};
constexpr int kBossStunnedState = 3;
constexpr int kActorArrivalState = 8;
// Four real seconds at the slowed scale, however the scale reads when the wait starts.
constexpr float kSlowRealSeconds = 4.0f;

// Where the three stand at the end, on the boss's side of the arena.
struct Arrangement {
  const char* side;
  Vector3 boss, bossEuler, player, playerModelEuler, camera, actor, actorEuler;
};
constexpr Arrangement kLeft{.side = "left",
                            .boss = {-8.0f, 0.0f, 0.0f},
                            .bossEuler = {0.0f, 90.0f, 0.0f},
                            .player = {-2.5f, 0.0f, 0.0f},
                            .playerModelEuler = {0.0f, -90.0f, 0.0f},
                            .camera = {-5.0f, 1.0f, -7.0f},
                            .actor = {-3.0f, 0.0f, 2.0f},
                            .actorEuler = {0.0f, -135.0f, 0.0f}};
constexpr Arrangement kRight{.side = "right",
                             .boss = {8.0f, 0.0f, 0.0f},
                             .bossEuler = {0.0f, -90.0f, 0.0f},
                             .player = {2.5f, 0.0f, 0.0f},
                             .playerModelEuler = {0.0f, 90.0f, 0.0f},
                             .camera = {5.0f, 1.0f, -7.0f},
                             .actor = {3.0f, 0.0f, 2.0f},
                             .actorEuler = {0.0f, 135.0f, 0.0f}};

void SetState(const Ref<Animator>& animator, int state) {
  animator->SetInteger(PlayerAnimation::kStateParameter, state);
}

}  // namespace

void RevealSequenceB::Reflect(ClassBuilder<RevealSequenceB>& c) {
  c.Field("hiddenObject", &RevealSequenceB::hiddenObject);
  c.Field("actor", &RevealSequenceB::actor);
  c.Field("revealedObject", &RevealSequenceB::revealedObject);
  c.Field("revealClip", &RevealSequenceB::revealClip);
  c.Field("talker", &RevealSequenceB::talker);
  c.Coroutine(kPlayReveal, &RevealSequenceB::PlayReveal);
  RegisterInstance(c);
}

void RevealSequenceB::Awake() { BecomeInstance(); }

std::string_view RevealSequenceB::TalkKeyFor(const SaveData& record) {
  if (!record.eventFlag1) {  // the first story flag
    const bool allThree = record.eventFlag8 && record.eventFlag9 && record.eventFlag10;
    return kTalkKeys[allThree ? 0 : 1];
  }
  if (record.companionStage <= 0) return kTalkKeys[4];
  if (record.companionStage == 8) return kTalkKeys[2];
  if (!record.eventFlag2) return kTalkKeys[3];  // the hub's event not seen
  return kTalkKeys[record.bossStageCleared6 ? 5 : 4];
}

void RevealSequenceB::Start() {
  actor->SetActive(false);
  revealedObject->SetActive(false);
  const SaveData& record = SaveManager::current;
  if (!record.bossStageCleared3) {  // this scene's boss
    talker->SetActive(false);
    RunTrace::Note("reveal", "the boss is not beaten yet: the talker waits hidden");
    return;
  }
  hiddenObject->SetActive(false);
  talker->SetActive(true);
  const std::string_view key = TalkKeyFor(record);
  talker->transform().GetChild(0)->gameObject().GetComponent<NpcConversation>()->key = key;
  RunTrace::Note("reveal", fmt::format("the boss is beaten: the talker waits with {}", key));
}

Coroutine RevealSequenceB::PlayReveal() {
  const Ref<Camera> camera = Camera::main();
  // Kept as a reference that can tell the camera is gone: the routine then ends with a script error.
  const Ref<Transform> view(&camera->transform());
  const Ref<SoundSet> actorSounds = actor->GetComponent<SoundSet>();
  RunTrace::Note("reveal", "the camera cuts to the player");
  camera->gameObject().GetComponent<FollowCamera>()->SetEnabled(false);
  view->SetPosition(PlayerActionLogic::instance->transform().position() + kCameraBehindPlayer);
  AudioManager::instance->PlaySfx(FirstClip(actorSounds->clip14));
  SetState(Boss::instance->animator, kBossStunnedState);
  co_await WaitForSeconds{1.0f};

  RunTrace::Note("reveal", "the character arrives");
  GameFlowManager::instance->controlEnabled = false;
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, Value{0});
  view->SetPositionAndRotation(kArrivalCamera, Quaternion::Euler(kArrivalCameraEuler));
  actor->transform().SetPositionAndRotation(kArrivalAt, Quaternion::Euler(kArrivalEuler));
  actor->SetActive(true);
  SetState(actor->transform().GetChild(0)->gameObject().GetComponent<Animator>(), kActorArrivalState);
  co_await WaitForSeconds{1.0f};

  RunTrace::Note("reveal", "the hidden object turns, in slow motion");
  view->SetPositionAndRotation(kRevealCamera, Quaternion::Euler(kRevealCameraEuler));
  revealedObject->transform().SetPosition(hiddenObject->transform().position());
  revealedObject->SetActive(true);
  hiddenObject->SetActive(false);
  AudioManager::instance->PlaySfx(revealClip);
  Time::SetTimeScale(kSlowScale);
  co_await WaitForSeconds{Time::timeScale() * kSlowRealSeconds};

  Time::SetTimeScale(1.0f);
  Transform& boss = Boss::instance->transform();
  // A boss exactly at the middle counts as on the right.
  const Arrangement& at = boss.position().x < 0.0f ? kLeft : kRight;
  RunTrace::Note("reveal", fmt::format("everyone faces each other on the {} side", at.side));
  boss.SetPositionAndRotation(at.boss, Quaternion::Euler(at.bossEuler));
  PlayerActionLogic::instance->transform().SetPosition(at.player);
  PlayerAnimation::instance->animator->transform().SetEulerAngles(at.playerModelEuler);
  view->SetPositionAndRotation(at.camera, Quaternion::identity());
  actor->transform().SetPositionAndRotation(at.actor, Quaternion::Euler(at.actorEuler));
  AudioManager::instance->PlaySfx(FirstClip(actorSounds->clip09));
  HudMenuManager::instance->ShowSubtitle(kSubtitleKey);
}

}  // namespace vg
