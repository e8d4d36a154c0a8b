// The game flow's boss arena: the fight's set-up or the cleared stage, and the boss's intro subtitle.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "bosses/ArenaGateSet.h"
#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "levels/cutscenes/CutsceneF.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/ObjectLists.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"

namespace vg {
namespace {

// The boss kinds, as the arena treats them.
constexpr int kWalkInBoss = 0;
constexpr int kLateIntroBoss = 1;
constexpr int kSeizingBoss = 2;
constexpr int kStayingBoss = 3;  // stays in its scene once beaten
constexpr int kChasingBoss = 4;
constexpr int kLastBoss = 5;  // its fight starts the player nowhere

constexpr float kLateIntroDelay = 1.0f;
// Hidden, when it is the game flow object's second child, in a cleared kind-0 arena: the entrance
// trigger would run the set-up again.
constexpr std::string_view kClearedEntranceName = "ArenaEntrance";
constexpr int kClearedEntranceChild = 1;

enum class IntroSound { kNone, kBossClip, kCutsceneClip };
struct BossIntro {
  int kind;
  bool afterSceneSevenBeaten;  // told apart for kind 1 only
  std::string_view key;
  IntroSound sound;
};
// The boss's clip is its sound set's eighth slot; the cutscene's is its first clip.
constexpr std::array<BossIntro, 7> kIntros{{
    {.kind = 0, .afterSceneSevenBeaten = false, .key = "Subtitle.BossIntro0", .sound = IntroSound::kBossClip},
    {.kind = 1, .afterSceneSevenBeaten = false, .key = "Subtitle.BossIntro1", .sound = IntroSound::kBossClip},
    {.kind = 1, .afterSceneSevenBeaten = true, .key = "Subtitle.BossIntro1Again", .sound = IntroSound::kNone},
    {.kind = 2, .afterSceneSevenBeaten = false, .key = "Subtitle.BossIntro2", .sound = IntroSound::kBossClip},
    {.kind = 3, .afterSceneSevenBeaten = false, .key = "Subtitle.BossIntro3", .sound = IntroSound::kBossClip},
    {.kind = 4, .afterSceneSevenBeaten = false, .key = "Subtitle.BossIntro4", .sound = IntroSound::kNone},
    {.kind = 5,
     .afterSceneSevenBeaten = false,
     .key = "Subtitle.BossIntro5",
     .sound = IntroSound::kCutsceneClip},
}};

const BossIntro* IntroOf(int kind) {
  const bool beaten = kind == kLateIntroBoss && SaveManager::current.bossStageCleared2;
  const auto found = std::ranges::find_if(kIntros, [&](const BossIntro& intro) {
    return intro.kind == kind && intro.afterSceneSevenBeaten == beaten;
  });
  return found == kIntros.end() ? nullptr : &*found;
}

Ref<AudioClip> IntroClip(const Boss& boss, IntroSound sound) {
  switch (sound) {
    case IntroSound::kBossClip:
      if (const Ref<SoundSet> set = boss.GetComponent<SoundSet>()) return FirstClip(set->clip08);
      return {};
    case IntroSound::kCutsceneClip:
      return CutsceneF::instance ? FirstClip(CutsceneF::instance->voiceClips) : Ref<AudioClip>{};
    case IntroSound::kNone:
      break;
  }
  return {};
}

// The scene's record flag, for the six boss scenes in their order; none elsewhere.
std::optional<bool> BossStageCleared(int scene) {
  const SaveData& record = SaveManager::current;
  const std::array<bool, 6> flags{record.bossStageCleared1, record.bossStageCleared2,
                                  record.bossStageCleared3, record.bossStageCleared4,
                                  record.bossStageCleared5, record.bossStageCleared6};
  const auto* at = std::ranges::find(GameScenes::kBossArenas, scene);
  if (at == std::end(GameScenes::kBossArenas)) return std::nullopt;
  return flags[static_cast<std::size_t>(at - std::begin(GameScenes::kBossArenas))];
}

// Scene data the arena needs; without it the step that uses it is left out, with a warning.
template <class T>
Ref<T> ArenaData(const Ref<T>& found, std::string_view what, const Object* context) {
  if (!found)
    Debug::LogWarning(fmt::format("GameFlowManager.SetupBossArena: no {}; its step is left out", what),
                      context);
  return found;
}

Ref<ArenaGateSet> Gates(const Object* context) {
  const Ref<GameObject> arena = GameObject::Find(ArenaGateSet::kArenaObjectName);
  const Ref<ArenaGateSet> gates = arena ? arena->GetComponent<ArenaGateSet>() : Ref<ArenaGateSet>{};
  return ArenaData(gates, fmt::format("arena object {} with its gates", ArenaGateSet::kArenaObjectName),
                   context);
}

Ref<ArenaObjectSetup> ArenaProps(const Boss& boss) {
  return ArenaData(boss.GetComponent<ArenaObjectSetup>(), "ArenaObjectSetup on the boss", &boss);
}

void SetWalkIn() {
  if (PlayerActionLogic::instance) PlayerActionLogic::instance->walkIn = true;
}

void SetActions(bool enabled) {
  if (PlayerActionLogic::instance) PlayerActionLogic::instance->SetActionsEnabled(enabled);
}

void AnimatorIdle() {
  const Ref<PlayerAnimation>& animation = PlayerAnimation::instance;
  if (animation && animation->animator) animation->animator->SetInteger(PlayerAnimation::kStateParameter, 0);
}

// The player held still, facing the arena, with the camera left where it is.
void StopPlayer() {
  if (const Ref<PlayerController>& player = PlayerController::instance) {
    player->isInteracting = false;
    if (player->body) player->body->SetVelocity(Vector3::zero());
  }
  SetActions(false);
  if (FollowCamera::instance) FollowCamera::instance->SetEnabled(false);
}

}  // namespace

void GameFlowManager::SetupBossArena() {
  const Ref<Boss>& boss = Boss::instance;
  if (!boss) return;
  const std::optional<bool> cleared = BossStageCleared(SceneManager::GetActiveScene().buildIndex);
  if (cleared == false) {
    SetUpFight(*boss);
  } else {
    SetUpClearedArena(*boss);
  }
}

void GameFlowManager::SetUpFight(Boss& boss) {
  RunTrace::Note("boss", fmt::format("arena set up for the fight (kind {})", boss.kind));
  bossDefeated = false;
  if (boss.kind != kLastBoss) {
    StopPlayer();
    FaceModelRight();
  }
  switch (boss.kind) {
    case kWalkInBoss:
      SetWalkIn();
      if (const Ref<ArenaGateSet> gates = Gates(this)) gates->SetFightGates(true);
      if (AudioManager::instance && PlayerController::instance) {
        if (const Ref<PlayerSoundSet> sounds = PlayerController::instance->GetComponent<PlayerSoundSet>())
          AudioManager::instance->SetLoop(true, FirstClip(sounds->arenaLoopClip));
      }
      break;
    case kLateIntroBoss:
      IntroduceBossLater();
      break;
    case kSeizingBoss:
      FaceModelRight();
      AnimatorIdle();
      boss.mode = Boss::kModeWaiting;
      controlEnabled = false;
      ShowBossIntroSubtitle();
      break;
    case kStayingBoss:
    case kChasingBoss:
      SetWalkIn();
      break;
    default:
      break;
  }
}

void GameFlowManager::SetUpClearedArena(Boss& boss) {
  RunTrace::Note("boss", fmt::format("arena set up as cleared (kind {})", boss.kind));
  bossDefeated = true;
  levelCompleted = true;
  if (const Ref<FollowCamera>& camera = FollowCamera::instance) {
    camera->lockHeight = true;  // altTracking
    camera->spareLock = true;   // arenaLock
  }
  switch (boss.kind) {
    case kWalkInBoss:
      if (const Ref<ArenaObjectSetup> props = ArenaProps(boss)) {
        HideAll(props->shockwaveObjects);
        HideAll(props->throwObjects);
      }
      ReadyPlayer();
      if (const Ref<ArenaGateSet> gates = Gates(this)) gates->SetFightGates(false);
      if (transform().childCount() > kClearedEntranceChild) {
        Transform& entrance = *transform().GetChild(kClearedEntranceChild);
        if (entrance.gameObject().name() == kClearedEntranceName) entrance.gameObject().SetActive(false);
      }
      break;
    case kStayingBoss:
      ReadyPlayer();
      if (const Ref<ArenaGateSet> gates = Gates(this))
        gates->SetGroupEnabled(ArenaGateSet::kGateGroupA, false);
      break;
    case kChasingBoss:
      if (const Ref<ArenaObjectSetup> props = ArenaProps(boss)) {
        for (const Ref<Component>& component : props->kind4Components) {
          if (component) component->gameObject().SetActive(false);
        }
      }
      break;
    case kSeizingBoss:
      ReadyPlayer();
      if (const Ref<ArenaObjectSetup> props = ArenaProps(boss)) {
        HideAll(props->effectObjects);
        HideAll(props->clearHiddenObjects);
        HideAll(props->targetObjects);
        HideAll(props->colliderObjects);
      }
      break;
    case kLateIntroBoss:
      IntroduceBossLater();
      break;
    default:
      break;
  }
  if (boss.kind != kStayingBoss) boss.gameObject().SetActive(false);
}

// The player faces the boss, standing, and the boss speaks a second later.
void GameFlowManager::IntroduceBossLater() {
  FaceModelRight();
  AnimatorIdle();
  Invoke(kShowBossIntroSubtitle, kLateIntroDelay);
}

void GameFlowManager::ShowBossIntroSubtitle() {
  const Ref<Boss>& boss = Boss::instance;
  if (!boss) return;
  const BossIntro* intro = IntroOf(boss->kind);
  if (!intro) return;
  if (HudMenuManager::instance) HudMenuManager::instance->ShowSubtitle(intro->key);
  const Ref<AudioClip> clip = IntroClip(*boss, intro->sound);
  if (clip && AudioManager::instance) AudioManager::instance->PlaySfx(clip);
}

}  // namespace vg
