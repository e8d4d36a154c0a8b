#include "player/LayerImpactReaction.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace vg {

void LayerImpactReaction::Reflect(ClassBuilder<LayerImpactReaction>& c) {
  c.Field("effectPrefab", &LayerImpactReaction::effectPrefab);
  c.Field("impactClip", &LayerImpactReaction::impactClip);
}

void LayerImpactReaction::OnTriggerEnter(Collider& /*other*/) {}

}  // namespace vg
