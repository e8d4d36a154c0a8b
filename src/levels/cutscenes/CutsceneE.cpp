#include "levels/cutscenes/CutsceneE.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "levels/cutscenes/CutsceneC.h"
#include "levels/cutscenes/CutsceneD.h"
#include "levels/cutscenes/CutsceneH.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/GameTags.h"
#include "services/SaveManager.h"
#include "world/AnimatedMover.h"

namespace vg {
namespace {

void SetFirstChildState(const Transform& carrier, int state) {
  carrier.GetChild(0)->GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, state);
}

void Note(const CutsceneE& zone, std::string_view what) {
  RunTrace::Note("zone", fmt::format("{}: {}", zone.name(), what));
}

}  // namespace

void CutsceneE::Reflect(ClassBuilder<CutsceneE>& c) { (void)c; }

// An object has one name, so at most one zone acts.
void CutsceneE::OnTriggerEnter(Collider& other) {
  const std::string& own = name();
  if (own == kDarkSetEndZone) EndDarkSet(other);
  if (own == kMooringZone) Moor(other);
  if (own == kMeetingZone) StartMeeting(other);
  if (own == kEncounterViewZone) HoldEncounterView(other);
  if (own == kCreatureZone) SendCreature(other);
}

void CutsceneE::OnTriggerExit(Collider& other) {
  if (name() != kEncounterViewZone || !other.CompareTag(kPlayerTag)) return;
  Camera::main()->transform().SetPosition(PlayerController::instance->transform().position() + kBehindPlayer);
  FollowCamera::instance->SetEnabled(true);
  Note(*this, "the camera follows again");
}

// The camera's own object only: a child of the camera carrying a collider is something else.
void CutsceneE::EndDarkSet(Collider& other) {
  const Ref<Camera> camera = Camera::main();
  if (!camera || &camera->gameObject() != &other.gameObject()) return;
  Note(*this, "the camera passes");
  CutsceneC::instance->StartCoroutine(CutsceneC::kLeaveDarkSet);
}

void CutsceneE::Moor(Collider& other) {
  if (other.gameObject().name() != kMoverName) return;
  CutsceneC& cutscene = *CutsceneC::instance;
  cutscene.moving = false;
  const Ref<Animator> boat = cutscene.mover->GetChild(0)->GetComponent<Animator>();
  boat->SetSpeed(kMooredAnimatorSpeed);
  boat->SetInteger(PlayerAnimation::kStateParameter, kMooredMoverState);
  for (const Ref<Transform>& rider : cutscene.riders) SetFirstChildState(*rider, kMooredRiderState);
  Note(*this, fmt::format("{} stops", other.gameObject().name()));
}

void CutsceneE::StartMeeting(Collider& other) {
  // cutsceneFlag2 is the meeting done.
  if (!other.CompareTag(kPlayerTag) || SaveManager::current.cutsceneFlag2) return;
  Note(*this, "the player comes to the guide");
  CutsceneH::instance->StartCoroutine(CutsceneH::kPlayEvent, Value(CutsceneH::kGreeting));
}

void CutsceneE::HoldEncounterView(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  FollowCamera::instance->SetEnabled(false);
  Camera::main()->transform().SetPosition(kEncounterCamera);
  const GameObject& npc = *CutsceneD::instance->npc;
  if (npc.activeSelf()) {
    Transform& placed = npc.transform();
    placed.SetPosition(kEncounterNpc);
    placed.SetEulerAngles(kEncounterNpcEuler);
    npc.GetComponentInChildren<NpcConversation>()->key = kWarningTalkKey;
  }
  Note(*this, npc.activeSelf() ? "the camera holds on the character in danger" : "the camera holds");
}

void CutsceneE::SendCreature(Collider& other) {
  CutsceneD& encounter = *CutsceneD::instance;
  if (!other.CompareTag(kPlayerTag) || encounter.countdownRunning || !encounter.readyForCreature) return;
  Transform& creature = *encounter.creature;
  creature.SetPosition(kCreatureStart);
  creature.SetEulerAngles(kCreatureEuler);
  AnimatedMover& mover = *creature.GetComponent<AnimatedMover>();
  mover.direction = kCreatureDirection;
  mover.speed = kCreatureSpeed;
  creature.gameObject().SetActive(true);
  encounter.approaching = true;
  encounter.countdownRunning = true;
  encounter.readyForCreature = false;
  Note(*this, "the creature comes");
}

}  // namespace vg
