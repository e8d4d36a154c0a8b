#include "world/VisibilityToggle.h"

#include <array>

#include "platform/core/Core.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "rendering/WeaponTrail.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// The weapon trails' colour for outfits 0, 1 and 2; other outfits keep the colour the trails have.
constexpr std::array<Color, 3> kTrailColors = {Color(1.0f, 1.0f, 1.0f, 1.0f),
                                               Color(1.0f, 0.92156863f, 0.015686275f, 1.0f),
                                               Color(1.0f, 0.0f, 0.0f, 1.0f)};

void ColourPlayerTrails(int outfit) {
  if (!PlayerActionLogic::instance || outfit < 0 || outfit >= static_cast<int>(kTrailColors.size())) return;
  for (const Ref<WeaponTrail>& trail : PlayerActionLogic::instance->trails) {
    if (trail) trail->trailColor = kTrailColors[static_cast<std::size_t>(outfit)];
  }
}

}  // namespace

void VisibilityToggle::Reflect(ClassBuilder<VisibilityToggle>& c) {
  c.Field("objects", &VisibilityToggle::objects);
  c.Field("indices", &VisibilityToggle::indices);
}

void VisibilityToggle::SetVisible(bool visible) {
  for (const Ref<GameObject>& object : objects) object->SetActive(false);
  if (!visible) return;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const int shown : indices) {
      if (shown != static_cast<int>(i)) continue;
      objects[i]->SetActive(true);
      objects[i]->GetComponent<Renderer>()->SetEnabled(true);
    }
  }
  ColourPlayerTrails(SaveManager::current.outfitIndex);
}

}  // namespace vg
