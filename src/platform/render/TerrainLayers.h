#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture2D.h"

namespace vg {

enum class DetailRenderMode { GrassBillboard = 0, VertexLit = 1, Grass = 2 };

// One kind of detail object (grass, small plants) painted over a terrain.
struct DetailPrototype {
  Ref<Texture2D> prototypeTexture;
  Ref<GameObject> prototype;
  bool usePrototypeMesh = false;
  float minWidth = 1.0f, maxWidth = 2.0f, minHeight = 1.0f, maxHeight = 2.0f;
  float noiseSpread = 0.1f;
  Color healthyColor{0.263f, 0.976f, 0.165f, 1.0f};
  Color dryColor{0.804f, 0.737f, 0.102f, 1.0f};
  DetailRenderMode renderMode = DetailRenderMode::Grass;

  static void Reflect(ClassBuilder<DetailPrototype>& c);
};

// One surface layer painted with the alphamaps; its name is its texture's.
struct SplatPrototype {
  Ref<Texture2D> texture;
  Vector2 tileSize{15.0f, 15.0f};
  Vector2 tileOffset{};

  static void Reflect(ClassBuilder<SplatPrototype>& c);
};

}  // namespace vg
