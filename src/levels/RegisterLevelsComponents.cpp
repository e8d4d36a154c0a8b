#include "levels/RegisterLevelsComponents.h"

#include "levels/CheckpointRespawn.h"
#include "levels/CheckpointTrigger.h"
#include "levels/cutscenes/CutsceneC.h"
#include "levels/AmbienceZoneTrigger.h"
#include "levels/DeliveredItem.h"
#include "levels/GoalZoneState.h"
#include "levels/PlacementState.h"
#include "levels/ZoneRoutineHost.h"
#include "levels/cutscenes/RedSetFlourish.h"
#include "levels/FogDensityTrigger.h"
#include "levels/FogRiseZone.h"
#include "levels/FogZoneTrigger.h"
#include "levels/HazardState.h"
#include "levels/InteractionPromptController.h"
#include "levels/hub/AreaEntryTrigger.h"
#include "levels/hub/CollectiblePickup.h"
#include "levels/hub/LevelDirector.h"
#include "levels/hub/RoomSwitcher.h"
#include "levels/hub/LevelRoom.h"
#include "levels/hub/ZoneMusicTrigger.h"
#include "levels/ParentSwapSequence.h"
// the deflector puzzle's companions
#include "levels/RevealSequenceA.h"
#include "levels/TimedMoveSequence.h"
#include "levels/ProgressPlacedObject.h"
#include "levels/SceneLightingManager.h"
#include "levels/StageExitTrigger.h"
#include "levels/StageTransition.h"
#include "levels/SwitchTarget.h"
#include "levels/WeatherController.h"
#include "levels/cutscenes/CutsceneD.h"
#include "levels/cutscenes/CutsceneF.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "levels/cutscenes/HazardSequence.h"
#include "levels/cutscenes/TriggeredSequenceC.h"
#include "levels/cutscenes/TriggeredSequenceD.h"
#include "levels/cutscenes/HazardZone.h"
// The enemies' special moves and the growing box.
#include "levels/cutscenes/ColliderGrowSequence.h"
#include "levels/cutscenes/SequenceStageHelper.h"
#include "levels/HintZoneTrigger.h"
#include "levels/LevelClearedEffect.h"
#include "levels/NamedTriggerRouter.h"
#include "levels/PlayerTriggeredEnabler.h"
#include "levels/SaveFlagActivator.h"
#include "levels/TagFlagTrigger.h"
#include "levels/TimedSaveTrigger.h"
#include "levels/ZoneFlagTrigger.h"
#include "levels/cutscenes/CutsceneA.h"
#include "levels/cutscenes/ShowCue.h"
#include "levels/cutscenes/ShowPerformer.h"
// The interaction prompt's neighbours.
#include "levels/LightStation.h"
#include "levels/SceneItemHolder.h"
// The opening of scene 2.
#include "levels/cutscenes/CutsceneG.h"
// The boss aftermaths of scene 9 and of the kind-2 boss.
#include "levels/cutscenes/CutsceneB.h"
#include "levels/cutscenes/RevealSequenceB.h"
// The cutscene zones and scene 10's meeting.
#include "levels/cutscenes/CutsceneE.h"
#include "levels/cutscenes/CutsceneH.h"

namespace vg {

void RegisterLevelsComponents(Registry& registry) {
  registry.Register<LevelRoom>("LevelRoom");
  registry.Register<LevelDirector>("LevelDirector");
  registry.Register<SceneLightingManager>("SceneLightingManager");
  registry.Register<HazardState>("HazardState");
  registry.Register<CutsceneC>("CutsceneC");
  registry.Register<RedSetFlourish>("RedSetFlourish");
  registry.Register<AmbienceZoneTrigger>("AmbienceZoneTrigger");
  registry.Register<ZoneRoutineHost>("ZoneRoutineHost");
  registry.Register<PlacementState>("PlacementState");
  registry.Register<GoalZoneState>("GoalZoneState");
  registry.Register<DeliveredItem>("DeliveredItem");
  registry.Register<CheckpointRespawn>("CheckpointRespawn");
  registry.Register<CheckpointTrigger>("CheckpointTrigger");
  registry.Register<InteractionPromptController>("InteractionPromptController");
  registry.Register<SwitchTarget>("SwitchTarget");
  registry.Register<CutsceneF>("CutsceneF");
  registry.Register<CutsceneD>("CutsceneD");
  registry.Register<RoomSwitcher>("RoomSwitcher");
  registry.Register<AreaEntryTrigger>("AreaEntryTrigger");
  registry.Register<ProgressPlacedObject>("ProgressPlacedObject");
  registry.Register<StageTransition>("StageTransition");
  registry.Register<CollectiblePickup>("CollectiblePickup");
  registry.Register<ZoneMusicTrigger>("ZoneMusicTrigger");
  registry.Register<WeatherController>("WeatherController");
  registry.Register<FogRiseZone>("FogRiseZone");
  registry.Register<HazardZone>("HazardZone");
  registry.Register<HazardSequence>("HazardSequence");
  registry.Register<TriggeredSequenceC>("TriggeredSequenceC");
  // The last boss's finale.
  registry.Register<TriggeredSequenceD>("TriggeredSequenceD");
  registry.Register<FogZoneTrigger>("FogZoneTrigger");
  registry.Register<FogDensityTrigger>("FogDensityTrigger");
  registry.Register<StageExitTrigger>("StageExitTrigger");
  registry.Register<ParentSwapSequence>("ParentSwapSequence");
  // The enemies' special moves and the growing box.
  registry.Register<SequenceStageHelper>("SequenceStageHelper");
  registry.Register<ColliderGrowSequence>("ColliderGrowSequence");
  registry.Register<SaveFlagActivator>("SaveFlagActivator");
  registry.Register<LevelClearedEffect>("LevelClearedEffect");
  registry.Register<TimedSaveTrigger>("TimedSaveTrigger");
  registry.Register<ZoneFlagTrigger>("ZoneFlagTrigger");
  registry.Register<TagFlagTrigger>("TagFlagTrigger");
  registry.Register<HintZoneTrigger>("HintZoneTrigger");
  registry.Register<PlayerTriggeredEnabler>("PlayerTriggeredEnabler");
  registry.Register<NamedTriggerRouter>("NamedTriggerRouter");
  registry.Register<CutsceneA>("CutsceneA");
  registry.Register<ShowPerformer>("ShowPerformer");
  registry.Register<ShowCue>("ShowCue");
  // the deflector puzzle's companions
  registry.Register<RevealSequenceA>("RevealSequenceA");
  registry.Register<TimedMoveSequence>("TimedMoveSequence");
  // The interaction prompt's neighbours.
  registry.Register<SceneItemHolder>("SceneItemHolder");
  registry.Register<LightStation>("LightStation");
  // The opening of scene 2.
  registry.Register<CutsceneG>("CutsceneG");
  // The boss aftermaths of scene 9 and of the kind-2 boss.
  registry.Register<RevealSequenceB>("RevealSequenceB");
  registry.Register<CutsceneB>("CutsceneB");
  // The cutscene zones and scene 10's meeting.
  registry.Register<CutsceneE>("CutsceneE");
  registry.Register<CutsceneH>("CutsceneH");
}

}  // namespace vg
