#include "support/player/HubRig.h"

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "player/PlayerAnimation.h"

namespace vg::test {

namespace {

ClipList Clips(const std::string& slot) {
  Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
  clip->SetName(slot + " 0");
  return {clip};
}

}  // namespace

Ref<AnimatorController> HubRig::Controller(const std::vector<std::string>& states) {
  AnimatorControllerData data;
  data.parameters.resize(1);
  data.parameters[0].name = PlayerAnimation::kStateParameter;
  data.parameters[0].type = AnimatorControllerParameterType::Int;
  for (const std::string& name : states) {
    AnimatorState state;
    state.name = name;
    data.states.push_back(state);
  }
  return Object::New<AnimatorController>(std::move(data));
}

Ref<BoxCollider> HubRig::Ground(const std::string& name, const Vector3& center, float y,
                                const Vector3& size) {
  Ref<BoxCollider> box = GameObject::Create(name)->AddComponent<BoxCollider>();
  box->transform().SetPosition(Vector3(center.x, y - size.y * 0.5f, center.z));
  box->SetSize(size);
  return box;
}

HubRig HubRig::Build(const Vector3& position) {
  HubRig hub;
  hub.character = GameObject::Create("HubCharacter");
  hub.character->transform().SetPosition(position);
  hub.rig = hub.character->AddComponent<PlayerCharacterRig>();
  hub.logic = hub.character->AddComponent<PlayerCharacterLogic>();
  hub.motor = hub.character->AddComponent<motor::KinematicCharacterMotor>();
  hub.motor->CharacterController = hub.logic;
  hub.sounds = hub.character->AddComponent<PlayerSoundSet>();
  hub.sounds->jumpClips = Clips("jumpClips");
  hub.sounds->hubActionClip = Clips("hubActionClip");
  hub.sounds->rewardClip = Clips("rewardClip");
  hub.model = GameObject::Create("Model");
  hub.model->transform().SetParent(&hub.character->transform(), false);
  hub.animator = hub.model->AddComponent<Animator>();
  hub.animator->SetRuntimeAnimatorController(Controller());
  hub.events = hub.model->AddComponent<PlayerCutsceneEvents>();
  hub.rig->animator = hub.animator;
  hub.logic->animator = hub.animator;
  return hub;
}

int HubRig::State() const { return animator->GetInteger(PlayerAnimation::kStateParameter); }

void HubRig::SetState(int state) const { animator->SetInteger(PlayerAnimation::kStateParameter, state); }

}  // namespace vg::test
