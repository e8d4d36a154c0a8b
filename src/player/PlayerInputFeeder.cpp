#include "player/PlayerInputFeeder.h"

#include "platform/core/Core.h"
#include "player/PlayerCharacterLogic.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerOrbitCamera.h"
#include "services/InputBindingsManager.h"

namespace vg {

void PlayerInputFeeder::Reflect(ClassBuilder<PlayerInputFeeder>& c) {
  c.Field("character", &PlayerInputFeeder::character);
  c.Field("orbitCamera", &PlayerInputFeeder::orbitCamera);
  c.Field("lookInputScale", &PlayerInputFeeder::lookInputScale);
}

void PlayerInputFeeder::Start() { orbitCamera->SetFollowCharacter(character); }

void PlayerInputFeeder::Update() {
  // While the character may not be steered the camera keeps its pose and the character its input.
  if (!PlayerCharacterRig::ControlAllowed()) return;
  HandleCameraInput();
  HandleCharacterInput();
}

void PlayerInputFeeder::HandleCameraInput() {
  const GameInputActions& actions = InputBindingsManager::instance->actions;
  Vector3 rotationInput(lookInputScale * actions.cameraX.Value(), lookInputScale * actions.cameraY.Value(),
                        0.0f);
  // The hub gives no zoom input: the distance changes only with obstructions.
  orbitCamera->UpdateWithInput(Time::deltaTime(), 0.0f, rotationInput);
}

void PlayerInputFeeder::HandleCharacterInput() {
  const GameInputActions& actions = InputBindingsManager::instance->actions;
  const PlayerCharacterInputs inputs{
      .MoveAxisForward = actions.moveY.Value(),
      .MoveAxisRight = actions.moveX.Value(),
      .CameraRotation = orbitCamera->cameraTransform->rotation(),
      .JumpDown = actions.jump.IsPressed(),
  };
  character->SetInputs(inputs);
}

}  // namespace vg
