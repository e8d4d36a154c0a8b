#include "levels/cutscenes/CutsceneH.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "dialogue/NpcTalker.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"

namespace vg {
namespace {

constexpr Vector3 kGuideView{152.0f, 10.5f, -1.0f};
constexpr Vector3 kGuideViewEuler{20.0f, 0.0f, 0.0f};
constexpr Vector3 kGuideLeavesTo{153.0f, 8.0f, 20.0f};
constexpr Vector3 kVisitorAtGate{152.0f, 4.0f, 0.0f};
constexpr Vector3 kVisitorAtGateEuler{0.0f, -90.0f, 0.0f};
constexpr Vector3 kBehindPlayer{1.0f, 2.0f, -7.0f};
constexpr Vector3 kVisitorLeavesTo{170.0f, 4.0f, 0.0f};
constexpr Vector3 kVisitorEnters{167.0f, 4.0f, 2.4f};
constexpr Vector3 kVisitorEntersEuler{0.0f, -100.0f, 0.0f};
constexpr Vector3 kArrivalView{166.75f, 5.37f, -5.08f};
constexpr Vector3 kArrivalViewEuler{0.0f, -27.0f, 0.0f};
constexpr Vector3 kVisitorStops{154.0f, 4.0f, 0.0f};
constexpr Vector3 kVisitorStopsEuler{0.0f, -9.0f, 0.0f};
constexpr Vector3 kPlayerFacesVisitor{0.0f, -60.0f, 0.0f};
constexpr Vector3 kTalkView{152.0f, 5.0f, -7.0f};

void Play(const GameObject& speaker, ClipList SoundSet::*slot) {
  AudioManager::instance->PlaySfx(FirstClip((*speaker.GetComponent<SoundSet>()).*slot));
}

void WalkTo(NpcTalker& talker, const Vector3& target) {
  talker.walkTarget = target;
  talker.walking = true;
}

Transform& PlayerTransform() { return *PlayerController::instance->cachedTransform; }

void Note(std::string_view what) { RunTrace::Note("meeting", what); }

}  // namespace

void CutsceneH::Reflect(ClassBuilder<CutsceneH>& c) {
  c.Field("guide", &CutsceneH::guide);
  c.Field("gate", &CutsceneH::gate);
  c.Field("visitor", &CutsceneH::visitor);
  c.Coroutine(kPlayEvent, &CutsceneH::PlayEvent);
  c.Coroutine(kPlayArrival, &CutsceneH::PlayArrival);
  RegisterInstance(c);
}

void CutsceneH::Awake() { BecomeInstance(); }

void CutsceneH::Start() {
  visitor->gameObject().SetActive(false);
  // cutsceneFlag2 is the meeting done.
  if (!SaveManager::current.cutsceneFlag2) return;
  guide->SetActive(false);
  gate->SetLocalEulerAngles(kGateOpen);
  Note("held before: the gate stands open, the guide is gone");
}

// One routine for all three steps, so that stopping it by name stops whatever step it is in.
Coroutine CutsceneH::PlayEvent(int step) {
  switch (step) {
    case kGreeting:
      Greet();
      co_await NextFrame{};
      break;
    case kGateOpens: {
      BeginGateOpening();
      co_await WaitForSeconds{kGateWaitSeconds};
      // The swing lerps by the elapsed seconds themselves: it takes one second.
      const Quaternion shut = Quaternion::Euler(kGateShut);
      const Quaternion open = Quaternion::Euler(kGateOpen);
      Note("the gate opens");
      for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += Time::deltaTime()) {
        gate->SetLocalRotation(Quaternion::Lerp(shut, open, elapsed));
        co_await NextFrame{};
      }
      FinishGateOpening();
      break;
    }
    case kFarewell:
      BeginFarewell();
      co_await WaitForSeconds{kWalkSeconds};
      FinishFarewell();
      break;
    default:
      break;
  }
}

void CutsceneH::Greet() {
  PlayerController& player = *PlayerController::instance;
  if (player.isInteracting) player.EndInteraction();
  PlayerActionLogic::instance->SetActionsEnabled(false);
  FollowCamera::instance->SetEnabled(false);
  PlaceMainCamera(kGuideView, kGuideViewEuler);
  Play(*guide, &SoundSet::clip08);
  HudMenuManager::instance->ShowSubtitle(kGreetingKey);
  Note("the guide greets");
}

void CutsceneH::BeginGateOpening() {
  Play(*guide, &SoundSet::clip09);
  PlaceMainCamera(kGuideView, kGuideViewEuler);
  WalkTo(*guide->GetComponent<NpcTalker>(), kGuideLeavesTo);
  PlayerTransform().SetEulerAngles(Vector3::zero());
  visitor->transform().SetPositionAndRotation(kVisitorAtGate, Quaternion::Euler(kVisitorAtGateEuler));
}

void CutsceneH::FinishGateOpening() {
  gate->SetLocalRotation(Quaternion::Euler(kGateOpen));
  guide->SetActive(false);
  PlaceMainCamera(PlayerTransform().position() + kBehindPlayer, Vector3::zero());
  FollowCamera::instance->SetEnabled(true);
  HudMenuManager::instance->ShowSubtitle(kGateLineKey);
  Play(visitor->gameObject(), &SoundSet::clip09);
}

void CutsceneH::BeginFarewell() {
  WalkTo(*visitor, kVisitorLeavesTo);
  PlayerController::instance->isFrozen = true;
  Note("the visitor says farewell");
}

void CutsceneH::FinishFarewell() {
  visitor->walking = false;
  visitor->gameObject().SetActive(false);
  PlayerController::instance->isFrozen = false;
  PlayerActionLogic::instance->SetActionsEnabled(true);
  SaveManager::current.cutsceneFlag2 = true;
  const bool saved = SaveManager::SaveCheckpoint(0, PlayerTransform().position(), GameScenes::kFifthSideStage,
                                                 GameFlowManager::instance->currentRoom, true, false);
  Note(saved ? "done and saved" : "done, not saved");
}

Coroutine CutsceneH::PlayArrival() {
  NpcTalker& walker = *visitor;
  walker.transform().SetPositionAndRotation(kVisitorEnters, Quaternion::Euler(kVisitorEntersEuler));
  walker.gameObject().SetActive(true);
  PlaceMainCamera(kArrivalView, kArrivalViewEuler);
  WalkTo(walker, kVisitorStops);
  Note("the visitor arrives");
  co_await WaitForSeconds{kWalkSeconds};

  visitor->walking = false;
  visitor->transform().SetPositionAndRotation(kVisitorStops, Quaternion::Euler(kVisitorStopsEuler));
  SetAnimState(*visitor->animator, 0);
  PlayerTransform().SetEulerAngles(kPlayerFacesVisitor);
  PlaceMainCamera(kTalkView, Vector3::zero());
  HudMenuManager::instance->ShowSubtitle(kVisitorLineKey);
  Play(visitor->gameObject(), &SoundSet::clip08);
}

}  // namespace vg
