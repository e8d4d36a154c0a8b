#include "levels/SceneItemHolder.h"

#include "platform/core/Core.h"

namespace vg {

void SceneItemHolder::Reflect(ClassBuilder<SceneItemHolder>& c) {
  c.Field("lightObject", &SceneItemHolder::lightObject);
  c.Field("selectedIndex", &SceneItemHolder::selectedIndex);
}

}  // namespace vg
