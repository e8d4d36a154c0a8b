#include "platform/render/TerrainLayers.h"

namespace vg {

void DetailPrototype::Reflect(ClassBuilder<DetailPrototype>& c) {
  c.Field("prototypeTexture", &DetailPrototype::prototypeTexture);
  c.Field("prototype", &DetailPrototype::prototype);
  c.Field("usePrototypeMesh", &DetailPrototype::usePrototypeMesh);
  c.Field("minWidth", &DetailPrototype::minWidth);
  c.Field("maxWidth", &DetailPrototype::maxWidth);
  c.Field("minHeight", &DetailPrototype::minHeight);
  c.Field("maxHeight", &DetailPrototype::maxHeight);
  c.Field("noiseSpread", &DetailPrototype::noiseSpread);
  c.Field("healthyColor", &DetailPrototype::healthyColor);
  c.Field("dryColor", &DetailPrototype::dryColor);
  c.Field("renderMode", &DetailPrototype::renderMode);
}

void SplatPrototype::Reflect(ClassBuilder<SplatPrototype>& c) {
  c.Field("texture", &SplatPrototype::texture);
  c.Field("tileSize", &SplatPrototype::tileSize);
  c.Field("tileOffset", &SplatPrototype::tileOffset);
}

}  // namespace vg
