#pragma once

#include "platform/render/Renderer.h"

namespace vg {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Renderer {
 public:
  static void Reflect(ClassBuilder<MeshRenderer>& c);
  // The filter mesh's bounds around the object, in world space.
  Bounds bounds() const override;
};

}  // namespace vg
