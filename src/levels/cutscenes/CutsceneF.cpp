#include "levels/cutscenes/CutsceneF.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "levels/cutscenes/Performer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// Where the intro begins: the camera high on the left, looking down the way the figure comes.
constexpr Vector3 kIntroCamera{-26.0f, 13.5f, 0.0f};
constexpr Vector3 kIntroCameraEuler{-12.0f, -90.0f, 0.0f};
constexpr int kIntroActorState = 46;
// The record's menu state while the last boss's scene is played.
constexpr int kMenuStateValue = 1;
constexpr int kWalkInState = 2;

// Units a second of the movements the routines switch on.
constexpr Vector3 kSlide = Vector3(0.0f, -0.25f, 1.0f) * 15.0f;     // the figure's own space
constexpr Vector3 kRise = Vector3(0.0f, 1.0f, 0.0f) * 0.2f;         // the camera's own space
constexpr Vector3 kDriftDown = Vector3(0.0f, -0.05f, 0.5f) * 0.5f;  // world space
constexpr Vector3 kDriftForward = Vector3(0.0f, 0.0f, 1.0f) * 0.5f;  // world space
constexpr Vector3 kSink = Vector3(-0.25f, -1.0f, 0.0f) * 0.05f;      // the camera's own space
constexpr Vector3 kWalk = Vector3(0.0f, 0.0f, 1.0f) * 5.0f;          // the figure's own space

constexpr float kRevealInterval = 2.0f;

}  // namespace

void CutsceneF::Reflect(ClassBuilder<CutsceneF>& c) {
  c.Field("openingObject", &CutsceneF::openingObject);
  c.Field("mainActor", &CutsceneF::mainActor);
  c.Field("extraReference", &CutsceneF::extraReference);
  c.Field("cameraTransform", &CutsceneF::cameraTransform);
  c.Field("actorSliding", &CutsceneF::actorSliding);
  c.Field("cameraRising", &CutsceneF::cameraRising);
  c.Field("introActor", &CutsceneF::introActor);
  c.Field("burstEffect", &CutsceneF::burstEffect);
  c.Field("cameraDriftDown", &CutsceneF::cameraDriftDown);
  c.Field("cameraDriftForward", &CutsceneF::cameraDriftForward);
  c.Field("messageClips", &CutsceneF::messageClips);
  c.Field("impactClip", &CutsceneF::impactClip);
  c.Field("appearClip", &CutsceneF::appearClip);
  c.Field("transformClip", &CutsceneF::transformClip);
  c.Field("performers", &CutsceneF::performers);
  c.Field("flashObject", &CutsceneF::flashObject);
  c.Field("actorMaterial", &CutsceneF::actorMaterial);
  c.Field("cameraSinking", &CutsceneF::cameraSinking);
  c.Field("revealObject", &CutsceneF::revealObject);
  c.Field("actorWalking", &CutsceneF::actorWalking);
  c.Field("voiceClips", &CutsceneF::voiceClips);
  c.Field("sequenceObjects", &CutsceneF::sequenceObjects);
  c.Field("sequenceClips", &CutsceneF::sequenceClips);
  c.Field("groupMembers", &CutsceneF::groupMembers);
  c.Field("sceneBehaviour", &CutsceneF::sceneBehaviour);
  c.Coroutine(kArrivalSequence, &CutsceneF::ArrivalSequence);
  c.Coroutine(kClosingSequence, &CutsceneF::ClosingSequence);
  c.Coroutine(kMessageSequence, &CutsceneF::MessageSequence);
  c.Coroutine(kRevealObjects, &CutsceneF::RevealObjects);
  RegisterInstance(c);
}

void CutsceneF::Awake() { BecomeInstance(); }

void CutsceneF::Start() {
  cameraTransform = &Camera::main()->transform();
  FollowCamera::instance->followEnabled = false;
  flashObject->SetActive(false);
  introActor->gameObject().SetActive(false);
  SetCameraEffect(false);
  openingObject->SetActive(false);
  PlayerActionLogic::instance->SetActionsEnabled(false);
  PlayerController::instance->body->Sleep();
  SaveData& record = SaveManager::current;
  record.cutsceneFlag1 = true;            // menuStateFlag
  record.cutsceneValue = kMenuStateValue;  // menuStateValue
  // Without a session (the scene started on its own) the entry counts as a normal one.
  const Ref<PersistentSession>& session = PersistentSession::instance;
  if (session && session->checkpointLoad) {  // restartFlag: entered by a restart
    RunTrace::Note("cutscene", "entered by a restart: the arrival is skipped");
    mainActor->gameObject().SetActive(false);
    ResetActors();
    return;
  }
  mainActor->SetPosition(Vector3::zero());
  GameFlowManager::instance->controlEnabled = false;
  PlaceMainCamera(kIntroCamera, kIntroCameraEuler);
  cameraRising = true;
  introActor->gameObject().SetActive(true);
  SetAnimState(introActor->gameObject(), kIntroActorState);
  StartCoroutine(kArrivalSequence);
  StartCoroutine(kRevealObjects);
}

void CutsceneF::Update() {
  const float dt = Time::deltaTime();
  if (actorSliding) mainActor->Translate(kSlide * dt);
  if (cameraRising) cameraTransform->Translate(kRise * dt);
  if (cameraDriftDown) cameraTransform->Translate(kDriftDown * dt, Space::World);
  if (cameraDriftForward) cameraTransform->Translate(kDriftForward * dt, Space::World);
  if (cameraSinking) cameraTransform->Translate(kSink * dt);
  if (actorWalking) mainActor->Translate(kWalk * dt);
}

void CutsceneF::ResetActors() {
  actorWalking = false;
  cameraSinking = false;
  mainActor->gameObject().SetActive(false);
  cameraTransform->SetPositionAndRotation(kPlayCamera, Quaternion::identity());
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  actions.transform().SetPosition(kPlayerStart);
  PlayerAnimation& animation = *PlayerAnimation::instance;
  animation.animator->transform().SetEulerAngles(kFacingRight);
  actions.walkIn = true;  // autoMove
  GameFlowManager::instance->controlEnabled = true;
  animation.SetState(kWalkInState);
  openingObject->transform().SetPositionAndRotation(kOpeningObjectAt, Quaternion::Euler(kFacingLeft));
  openingObject->SetActive(true);
  RunTrace::Note("cutscene", fmt::format("play begins: the player walks in from ({:g}, {:g}, {:g})",
                                         kPlayerStart.x, kPlayerStart.y, kPlayerStart.z));
}

Coroutine CutsceneF::RevealObjects() {
  for (std::size_t i = 0; i < sequenceObjects.size(); ++i) {
    GameObject& object = *sequenceObjects[i];
    if (object.activeInHierarchy()) continue;
    object.SetActive(true);
    Play(At(sequenceClips, static_cast<std::ptrdiff_t>(i)));
    RunTrace::Note("cutscene", fmt::format("{} revealed", object.name()));
    break;
  }
  co_await WaitForSeconds{kRevealInterval};
  const auto last = static_cast<std::ptrdiff_t>(sequenceObjects.size()) - 1;
  if (At(sequenceObjects, last)->activeInHierarchy()) co_return;
  StartCoroutine(kRevealObjects);
}

void CutsceneF::Play(const Ref<AudioClip>& clip) { AudioManager::instance->PlaySfx(clip); }

const PlayerSoundSet& CutsceneF::PlayerSounds() {
  return *PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
}

void CutsceneF::SetCameraEffect(bool on) { Camera::main()->GetComponent<CameraEffectC>()->SetEnabled(on); }

}  // namespace vg
