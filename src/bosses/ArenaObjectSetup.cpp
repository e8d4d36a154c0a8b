#include "bosses/ArenaObjectSetup.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"

namespace vg {

void ArenaObjectSetup::Reflect(ClassBuilder<ArenaObjectSetup>& c) {
  c.Field("shockwaveObjects", &ArenaObjectSetup::shockwaveObjects);
  c.Field("throwObjects", &ArenaObjectSetup::throwObjects);
  c.Field("targetObjects", &ArenaObjectSetup::targetObjects);
  c.Field("colliderObjects", &ArenaObjectSetup::colliderObjects);
  c.Field("effectObjects", &ArenaObjectSetup::effectObjects);
  c.Field("clearHiddenObjects", &ArenaObjectSetup::clearHiddenObjects);
  c.Field("hiddenObjectsB", &ArenaObjectSetup::hiddenObjectsB);
  c.Field("kind2Objects", &ArenaObjectSetup::kind2Objects);
  c.Field("kind3Objects", &ArenaObjectSetup::kind3Objects);
  c.Field("kind4Components", &ArenaObjectSetup::kind4Components);
  c.Field("rewardObject", &ArenaObjectSetup::rewardObject);
  c.Field("sideAnimators", &ArenaObjectSetup::sideAnimators);
  c.Field("burstPrefab", &ArenaObjectSetup::burstPrefab);
  c.Field("kind5Objects", &ArenaObjectSetup::kind5Objects);
  c.Field("tauntEffects", &ArenaObjectSetup::tauntEffects);
}

}  // namespace vg
