#include "RegisterAppComponents.h"

#include "ActivateOnKey.h"
#include "ActivateOnSubtitle.h"
#include "AllowEnergyDrawAfter.h"
#include "CameraCueAfter.h"
#include "ChangeHealthAfter.h"
#include "DefeatBossAfter.h"
#include "EndLevelAfter.h"
#include "EndHubDialogueAfter.h"
#include "EndWalkInAfter.h"
#include "EnterLevelAfter.h"
#include "FireShotAfter.h"
#include "HandOverItemAfter.h"
#include "LoadSceneAfter.h"
#include "LogOnAction.h"
#include "LogOnLanding.h"
#include "LogOnStart.h"
#include "NoteMessage.h"
#include "NotePositionWhileMoving.h"
#include "NoteRailOnStart.h"
#include "PlaySoundOnEvent.h"
#include "ShowHudTextAfter.h"
#include "StartRoutineAfter.h"
#include "StrikeLeverAfter.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg::app {

void RegisterAppComponents(Registry& registry) {
  registry.Register<LogOnStart>("LogOnStart");
  registry.Register<LoadSceneAfter>("LoadSceneAfter");
  registry.Register<LogOnLanding>("LogOnLanding");
  registry.Register<PlaySoundOnEvent>("PlaySoundOnEvent");
  registry.Register<LogOnAction>("LogOnAction");
  registry.Register<EnterLevelAfter>("EnterLevelAfter");
  registry.Register<EndLevelAfter>("EndLevelAfter");
  registry.Register<ShowHudTextAfter>("ShowHudTextAfter");
  registry.Register<ChangeHealthAfter>("ChangeHealthAfter");
  registry.Register<HandOverItemAfter>("HandOverItemAfter");
  registry.Register<NoteRailOnStart>("NoteRailOnStart");
  registry.Register<CameraCueAfter>("CameraCueAfter");
  registry.Register<NotePositionWhileMoving>("NotePositionWhileMoving");
  registry.Register<EndWalkInAfter>("EndWalkInAfter");
  registry.Register<AllowEnergyDrawAfter>("AllowEnergyDrawAfter");
  registry.Register<StartRoutineAfter>("StartRoutineAfter");
  registry.Register<NoteMessage>("NoteMessage");
  registry.Register<EndHubDialogueAfter>("EndHubDialogueAfter");
  registry.Register<StrikeLeverAfter>("StrikeLeverAfter");
  registry.Register<FireShotAfter>("FireShotAfter");
  registry.Register<ActivateOnKey>("ActivateOnKey");
  registry.Register<ActivateOnSubtitle>("ActivateOnSubtitle");
  // The last boss's defeat, for its finale.
  registry.Register<DefeatBossAfter>("DefeatBossAfter");
}

}  // namespace vg::app
