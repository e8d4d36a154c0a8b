#include "levels/cutscenes/CutsceneD.h"

#include "levels/cutscenes/Performer.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"

namespace vg {

void CutsceneD::Reflect(ClassBuilder<CutsceneD>& c) {
  c.Field("npc", &CutsceneD::npc);
  c.Field("secondCharacter", &CutsceneD::secondCharacter);
  c.Field("creature", &CutsceneD::creature);
  c.Field("performer", &CutsceneD::performer);
  c.Field("colliderA", &CutsceneD::colliderA);
  c.Field("colliderB", &CutsceneD::colliderB);
  c.Field("approaching", &CutsceneD::approaching);
  c.Field("countdownRunning", &CutsceneD::countdownRunning);
  c.Field("countdown", &CutsceneD::countdown);
  c.Field("readyForCreature", &CutsceneD::readyForCreature);
  c.Field("colliderC", &CutsceneD::colliderC);
  c.Field("creatureMaterials", &CutsceneD::creatureMaterials);
  c.Field("colliderD", &CutsceneD::colliderD);
  c.Field("finished", &CutsceneD::finished);
  RegisterInstance(c);
}

void CutsceneD::Awake() { BecomeInstance(); }

}  // namespace vg
