#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Ref.h"
#include "platform/render/ShadowCastingMode.h"

namespace vg {

class Camera;
class ComputeBuffer;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

// Immediate draws and blits. Headless they are recorded for the frame (RenderRecorder); a draw without a
// mesh or material, or with bad arguments, records nothing and warns.
class Graphics {
 public:
  // A camera of none draws in every camera.
  static bool DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                       int layer, const Ref<Camera>& camera = {}, int submesh = 0,
                       const Ref<MaterialPropertyBlock>& properties = {},
                       ShadowCastingMode shadowCastingMode = ShadowCastingMode::On,
                       bool receiveShadows = true);
  // The instance count and the rest of the draw come from five 32-bit words of the arguments buffer at
  // argsOffset (an indirect-arguments buffer; the offset a multiple of 4, the words inside it).
  static bool DrawMeshInstancedIndirect(const Ref<Mesh>& mesh, int submesh, const Ref<Material>& material,
                                        const Bounds& bounds, const Ref<ComputeBuffer>& argsBuffer,
                                        int argsOffset = 0, const Ref<MaterialPropertyBlock>& properties = {},
                                        ShadowCastingMode shadowCastingMode = ShadowCastingMode::On,
                                        bool receiveShadows = true, int layer = 0,
                                        const Ref<Camera>& camera = {});
  // From source (none: the current screen) to target (none: the screen) with every pass of the material
  // (pass -1) or one pass.
  static bool Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                   const Ref<Material>& material = {}, int pass = -1);
};

}  // namespace vg
