#include "platform/render/Graphics.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/ComputeBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/RenderTexture.h"

namespace vg {
namespace {

constexpr int kIndirectArgsBytes = 5 * 4;

bool CheckDraw(const char* operation, const Ref<Mesh>& mesh, const Ref<Material>& material, int submesh) {
  if (mesh && material && submesh >= 0) return true;
  Debug::LogWarning(fmt::format("Graphics.{}: {}", operation,
                                !mesh       ? "no mesh"
                                : !material ? "no material"
                                            : "a negative submesh index"));
  return false;
}

// The fields every mesh draw has.
RenderRecord& RecordDraw(RenderCommand command, const Ref<Mesh>& mesh, int submesh,
                         const Ref<Material>& material, int layer, const Ref<Camera>& camera,
                         const Ref<MaterialPropertyBlock>& properties, ShadowCastingMode shadowCastingMode,
                         bool receiveShadows) {
  RenderRecord& record = RenderRecorder::Add(command);
  record.mesh = mesh;
  record.submesh = submesh;
  record.material = material;
  record.layer = layer;
  record.camera = camera;
  record.properties = properties;
  record.shadowCastingMode = shadowCastingMode;
  record.receiveShadows = receiveShadows;
  return record;
}

}  // namespace

bool Graphics::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                        int layer, const Ref<Camera>& camera, int submesh,
                        const Ref<MaterialPropertyBlock>& properties, ShadowCastingMode shadowCastingMode,
                        bool receiveShadows) {
  if (!CheckDraw("DrawMesh", mesh, material, submesh)) return false;
  RenderRecord& record = RecordDraw(RenderCommand::DrawMesh, mesh, submesh, material, layer, camera,
                                    properties, shadowCastingMode, receiveShadows);
  record.matrix = matrix;
  return true;
}

bool Graphics::DrawMeshInstancedIndirect(const Ref<Mesh>& mesh, int submesh, const Ref<Material>& material,
                                         const Bounds& bounds, const Ref<ComputeBuffer>& argsBuffer,
                                         int argsOffset, const Ref<MaterialPropertyBlock>& properties,
                                         ShadowCastingMode shadowCastingMode, bool receiveShadows, int layer,
                                         const Ref<Camera>& camera) {
  if (!CheckDraw("DrawMeshInstancedIndirect", mesh, material, submesh)) return false;
  const ComputeBuffer* args = argsBuffer.get();
  const bool argsOk = args != nullptr && args->IsValid() &&
                      args->type() == ComputeBufferType::IndirectArguments && argsOffset >= 0 &&
                      argsOffset % 4 == 0 &&
                      static_cast<std::size_t>(argsOffset) + kIndirectArgsBytes <= args->byteSize();
  if (!argsOk) {
    Debug::LogWarning(fmt::format(
        "Graphics.DrawMeshInstancedIndirect: needs an indirect-arguments buffer with {} bytes at offset {}",
        kIndirectArgsBytes, argsOffset));
    return false;
  }
  RenderRecord& record = RecordDraw(RenderCommand::DrawMeshInstancedIndirect, mesh, submesh, material, layer,
                                    camera, properties, shadowCastingMode, receiveShadows);
  record.bounds = bounds;
  record.argsBuffer = argsBuffer;
  record.argsOffset = argsOffset;
  return true;
}

bool Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                    const Ref<Material>& material, int pass) {
  if (pass < -1) {
    Debug::LogWarning(fmt::format("Graphics.Blit: pass {} (-1 for every pass)", pass));
    return false;
  }
  RenderRecord& record = RenderRecorder::Add(RenderCommand::Blit);
  record.source = source;
  record.target = target;
  record.material = material;
  record.pass = pass;
  return true;
}

}  // namespace vg
