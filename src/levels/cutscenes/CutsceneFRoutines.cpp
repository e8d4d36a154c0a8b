// CutsceneF's three sequences: the figure's arrival, the messages in the dark and the closing flash.
#include <string_view>

#include "levels/LevelSoundSlots.h"
#include "levels/cutscenes/CutsceneF.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "levels/cutscenes/Performer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UILabel.h"
#include "player/PlayerAnimation.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"

namespace vg {

namespace {

// The figure comes into view high on the left and grows to full size in a quarter of a second.
constexpr Vector3 kAppearAt{-40.0f, 17.0f, 0.0f};
constexpr float kGrowSeconds = 0.25f;
constexpr Vector3 kLandedAt{-26.0f, 12.75f, 0.0f};
constexpr Vector3 kLandedCamera{-22.388f, 13.84f, -4.0f};
constexpr Vector3 kLandedCameraEuler{2.0f, -40.0f, 0.0f};
// The messages are shown far from the arena, in the dark.
constexpr Vector3 kFarCamera{-1000.0f, 0.75f, -10.0f};
constexpr Vector3 kFarIntroActor{-1000.0f, 0.0f, 0.0f};
constexpr Vector3 kFarIntroActorEuler{0.0f, 180.0f, 0.0f};
constexpr Vector3 kMessageLabelAt{0.0f, -350.0f, 0.0f};
constexpr Color kFlashBackground{186.0f / 255.0f, 0.0f, 0.0f, 5.0f / 255.0f};
constexpr Vector3 kClosingCamera{-23.21f, 13.29f, -2.52f};
constexpr Vector3 kClosingCameraEuler{0.0f, -45.0f, 0.0f};
constexpr Vector3 kTransformedCamera{-24.0f, 14.5f, 0.0f};
constexpr int kStatusPanel = 3;
constexpr int kMessageLabel = 1;
constexpr int kAmbienceChannel = 1;
constexpr std::string_view kNeutralText = "";

// The figure's animator states, in the order the sequences play them.
constexpr int kFallingState = 74, kLandedState = 75, kTransformState = 76, kTransformedState = 66;
constexpr int kStandState = 1, kWalkState = 2;

const Ref<AudioClip>& PlayerClip(const PlayerSoundSet& sounds, LevelSoundSlots::Slot slot, int index) {
  return ClipAt(sounds.*slot, index);
}

}  // namespace

Coroutine CutsceneF::ArrivalSequence() {
  RunTrace::Note("cutscene", kArrivalSequence);
  co_await WaitForSeconds{4.0f};
  PlaceActor(kAppearAt, kFacingRight);
  actorSliding = true;
  SetAnimState(mainActor->gameObject(), kFallingState);
  mainActor->SetLocalScale(Vector3::zero());
  Play(appearClip);
  for (float elapsed = 0.0f; elapsed < kGrowSeconds; elapsed += Time::deltaTime()) {
    mainActor->SetLocalScale(Vector3::Lerp(Vector3::zero(), Vector3::one(), elapsed * 4.0f));
    co_await NextFrame{};
  }
  mainActor->SetLocalScale(Vector3::one());
  Play(PlayerClip(PlayerSounds(), LevelSoundSlots::kHurtClips, 2));
  co_await WaitForSeconds{1.5f};
  Play(PlayerClip(PlayerSounds(), LevelSoundSlots::kCutsceneClipsB, 0));
  actorSliding = false;
  PlaceActor(kLandedAt, kFacingRight);
  SetAnimState(mainActor->gameObject(), kLandedState);
  PlaceMainCamera(kLandedCamera, kLandedCameraEuler);
  cameraDriftDown = true;
  co_await WaitForSeconds{3.5f};
  Play(PlayerClip(PlayerSounds(), LevelSoundSlots::kDeathClips, 0));
  co_await WaitForSeconds{2.0f};
  HudMenuManager::instance->ShowPanel(kStatusPanel, false, 1);
  FadeScreen(Color::black(), 3.0f);
  co_await WaitForSeconds{4.0f};
  cameraDriftDown = false;
  StartCoroutine(kMessageSequence);
}

Coroutine CutsceneF::MessageSequence() {
  RunTrace::Note("cutscene", kMessageSequence);
  sceneBehaviour->SetEnabled(true);
  for (const Ref<GameObject>& object : sequenceObjects) object->SetActive(false);
  SetCameraEffect(true);
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, Value{kAmbienceChannel});
  PlaceMainCamera(kFarCamera, Vector3::zero());
  const Ref<Camera> camera = Camera::main();
  camera->SetBackgroundColor(Color::black());
  FadeScreen(Color::clear(), 3.0f);
  cameraDriftForward = true;
  introActor->SetPositionAndRotation(kFarIntroActor, Quaternion::Euler(kFarIntroActorEuler));
  co_await WaitForSeconds{1.0f};
  At(HudMenuManager::instance->labels, kMessageLabel)->transform().SetLocalPosition(kMessageLabelAt);
  ShowMessage(0, 1.0f);
  co_await WaitForSeconds{4.0f};
  ShowMessage(1, 1.0f);
  co_await WaitForSeconds{3.0f};
  ShowMessage(2, 2.0f);
  burstEffect->Play();
  co_await WaitForSeconds{0.1f};
  AudioManager::instance->SetLoop(true, FirstClip(PlayerSounds().*LevelSoundSlots::kArenaLoopClip));
  co_await WaitForSeconds{1.9f};
  Play(impactClip);
  co_await WaitForSeconds{7.0f};
  FadeScreen(Color::white(), 3.0f);
  flashObject->SetActive(true);
  co_await WaitForSeconds{3.0f};
  cameraDriftForward = false;
  SetCameraEffect(false);
  camera->SetBackgroundColor(kFlashBackground);
  AudioManager::instance->SetLoop(false, FirstClip(PlayerSounds().*LevelSoundSlots::kArenaLoopClip));
  introActor->gameObject().SetActive(false);
  sceneBehaviour->SetEnabled(false);
  StartCoroutine(kClosingSequence);
}

Coroutine CutsceneF::ClosingSequence() {
  RunTrace::Note("cutscene", kClosingSequence);
  PlaceMainCamera(kClosingCamera, kClosingCameraEuler);
  FadeScreen(Color::clear(), 3.0f);
  SetAnimState(mainActor->gameObject(), kTransformState);
  Play(transformClip);
  At(performers, 0)->Perform();
  At(performers, 1)->Perform();
  // A clip of 1 s or less ends this wait at the next frame.
  co_await WaitForSeconds{transformClip->length() - 1.0f};
  FadeScreen(Color::white(), 1.0f);
  co_await WaitForSeconds{1.0f};
  AudioManager::instance->PlayMusic(kClosingMusic);
  FadeScreen(Color::clear(), 1.0f);
  flashObject->SetActive(false);
  mainActor->GetChild(1)->gameObject().GetComponent<Renderer>()->SetMaterial(actorMaterial);
  SetAnimState(mainActor->gameObject(), kTransformedState);
  cameraTransform->SetPosition(kTransformedCamera);
  cameraSinking = true;
  revealObject->SetActive(true);
  co_await WaitForSeconds{3.0f};
  for (const Ref<Component>& member : groupMembers) member->gameObject().SetActive(true);
  Play(FirstClip(PlayerSounds().*LevelSoundSlots::kLightClip));
  co_await WaitForSeconds{0.5f};
  Play(FirstClip(PlayerSounds().*LevelSoundSlots::kSequenceClip));
  co_await WaitForSeconds{3.5f};
  SetAnimState(mainActor->gameObject(), kStandState);
  co_await WaitForSeconds{2.0f};
  // Looked up on the player's animation object this time; the player's sounds are on the same object.
  Play(PlayerClip(*PlayerAnimation::instance->GetComponent<PlayerSoundSet>(), LevelSoundSlots::kActionClips, 1));
  actorWalking = true;
  SetAnimState(mainActor->gameObject(), kWalkState);
  co_await WaitForSeconds{2.0f};
  ResetActors();
}

void CutsceneF::ShowMessage(int which, float seconds) const {
  HudMenuManager::instance->ShowTimedMessage(kMessageKeys[which], seconds, kNeutralText, false, kNeutralText,
                                             false);
  Play(ClipAt(messageClips, which));
}

void CutsceneF::PlaceActor(const Vector3& position, const Vector3& euler) const {
  mainActor->SetPositionAndRotation(position, Quaternion::Euler(euler));
}

}  // namespace vg
