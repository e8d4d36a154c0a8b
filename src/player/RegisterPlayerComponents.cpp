#include "player/RegisterPlayerComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "player/AnimatorIntSetter.h"
#include "player/FloatingBubble.h"
#include "player/FollowLight.h"
#include "player/GearLiftPuzzle.h"
#include "player/HomingProjectile.h"
#include "player/SimpleCharacterMover.h"
#include "player/CoroutineStarter.h"
#include "player/CoroutineStarter2.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterLogic.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerProjectile.h"
#include "player/PlayerCutsceneEvents.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerEventRouter.h"
#include "player/PlayerInputFeeder.h"
#include "player/PlayerOrbitCamera.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"
#include "player/SlipperyCharacterController.h"
#include "player/LayerImpactReaction.h"
#include "player/PlayerAnchoredFollower.h"
#include "player/PlayerAttachTrigger.h"
#include "player/PlayerPushReaction.h"

namespace vg {

namespace {

// After the HUD (-60), whose bars they fill, and before the game flow (-50). The order holds for every
// frame, not only the set-up: their Update also runs before the game flow's and before the controller's
// and actions' (0), so the equipment reads the control, hurt, frozen and action flags as the frame
// before left them.
constexpr int kSetUpBeforeGameFlow = -55;
// After the hub director's start has placed and turned the character, so that the camera starts behind
// it, looking its way.
constexpr int kAfterHubPlacement = 1;

}  // namespace

void RegisterPlayerComponents(Registry& registry) {
  registry.Register<PlayerController>("PlayerController");
  registry.Register<PlayerActionLogic>("PlayerActionLogic");
  registry.Register<PlayerAnimation>("PlayerAnimation");
  // Health and energy are set up before the game flow's first frame, whose start save writes them.
  registry.Register<PlayerStatus>("PlayerStatus", kSetUpBeforeGameFlow);
  registry.Register<PlayerEquipment>("PlayerEquipment", kSetUpBeforeGameFlow);
  registry.Register<PlayerOutfit>("PlayerOutfit");
  registry.Register<PlayerEventRouter>("PlayerEventRouter");
  registry.Register<FollowLight>("FollowLight");
  registry.Register<PlayerCharacterRig>("PlayerCharacterRig");
  registry.Register<PlayerCharacterLogic>("PlayerCharacterLogic");
  registry.Register<PlayerCutsceneEvents>("PlayerCutsceneEvents");
  registry.Register<PlayerOrbitCamera>("PlayerOrbitCamera");
  registry.Register<PlayerInputFeeder>("PlayerInputFeeder", kAfterHubPlacement);
  registry.Register<PlayerSoundSet>("PlayerSoundSet");
  registry.Register<AnimatorIntSetter>("AnimatorIntSetter");
  registry.Register<SlipperyCharacterController>("SlipperyCharacterController");
  registry.Register<PlayerPushReaction>("PlayerPushReaction");
  registry.Register<LayerImpactReaction>("LayerImpactReaction");
  registry.Register<PlayerAttachTrigger>("PlayerAttachTrigger");
  registry.Register<PlayerAnchoredFollower>("PlayerAnchoredFollower");
  registry.Register<FloatingBubble>("FloatingBubble");
  registry.Register<GearLiftPuzzle>("GearLiftPuzzle");
  registry.Register<PlayerProjectile>("PlayerProjectile");
  registry.Register<HomingProjectile>("HomingProjectile");
  registry.Register<SimpleCharacterMover>("SimpleCharacterMover");
  registry.Register<CoroutineStarter>("CoroutineStarter");
  registry.Register<CoroutineStarter2>("CoroutineStarter2");
}

}  // namespace vg
