#include <memory>

#include "platform/animation/AnimationModule.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/RegisterAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Engine.h"
#include "platform/core/PlayerPrefsModule.h"
#include "platform/core/Registry.h"
#include "platform/input/InputModule.h"
#include "platform/motor/MotorModule.h"
#include "platform/motor/RegisterMotor.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsAssetKinds.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/GUIModule.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRenderers.h"
#include "platform/render/RegisterSceneRender.h"
#include "platform/render/RenderAssetKinds.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/RegisterUI.h"
#include "platform/ui/UIFont.h"

namespace vg {

// Each platform subsystem with per-frame work adds its module here, its classes to the registry and the
// loaders of the asset kinds it owns. Motors move in each fixed step before the physics step sees their
// new poses.
void InstallPlatformModules(Engine& engine) {
  RegisterPhysicsComponents(Registry::Instance());
  motor::RegisterMotorComponents(Registry::Instance());
  RegisterAnimationComponents(Registry::Instance());
  RegisterAudioComponents(Registry::Instance());
  RegisterParticleSystemComponents(Registry::Instance());
  RegisterRendererComponents(Registry::Instance());
  RegisterSceneRenderComponents(Registry::Instance());
  input::RegisterInput(Registry::Instance());
  ui::RegisterUIComponents(Registry::Instance());
  engine.AddModule(std::make_unique<PlayerPrefsModule>(engine));
  engine.AddModule(std::make_unique<input::InputModule>());
  engine.AddModule(std::make_unique<GUIModule>());
  engine.AddModule(std::make_unique<motor::MotorModule>());
  engine.AddModule(std::make_unique<PhysicsModule>());
  engine.AddModule(std::make_unique<AnimationModule>());
  engine.AddModule(std::make_unique<RenderModule>());
  AssetKinds& kinds = AssetKinds::Instance();
  RegisterAudioAssetKinds(kinds);
  RegisterAnimationAssetKinds(kinds);
  RegisterPhysicsAssetKinds(kinds);
  RegisterRenderAssetKinds(kinds);
  RegisterSceneRenderAssetKinds(kinds);
  ui::RegisterUIAssetKinds(kinds);
}

}  // namespace vg
