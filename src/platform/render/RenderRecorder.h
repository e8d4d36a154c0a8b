#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Ref.h"
#include "platform/render/CameraEvent.h"
#include "platform/render/ShadowCastingMode.h"

namespace vg {

class Camera;
class CommandBuffer;
class ComputeBuffer;
class ComputeShader;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

enum class RenderCommand {
  CameraRender,
  DrawMesh,
  DrawMeshInstancedIndirect,
  Blit,
  Dispatch,
  CommandBuffer,
  ClearWithSkybox
};

// One recorded piece of work; the fields its kind does not use stay empty.
struct RenderRecord {
  RenderCommand command = RenderCommand::DrawMesh;
  int frame = 0;
  Ref<Camera> camera;  // the rendering camera; for draws the camera asked for (none: every camera)
  Ref<Mesh> mesh;
  int submesh = 0;
  Ref<Material> material;
  int pass = -1;
  Matrix4x4 matrix = Matrix4x4::identity();
  Bounds bounds;
  int layer = 0;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
  bool receiveShadows = false;
  Ref<MaterialPropertyBlock> properties;
  Ref<ComputeBuffer> argsBuffer;
  int argsOffset = 0;
  Ref<Texture> source;
  Ref<RenderTexture> target;
  Ref<ComputeShader> shader;
  int kernel = -1;
  int groupsX = 0, groupsY = 0, groupsZ = 0;
  Ref<CommandBuffer> commandBuffer;
  CameraEvent cameraEvent = CameraEvent::BeforeDepthTexture;
  bool clearDepth = false;
};

// What the renderer was asked to do in the current frame: camera renders, draws, blits, dispatches and
// command buffers run, in call order. Cleared when a frame begins; its storage is reused.
class RenderRecorder {
 public:
  static const std::vector<RenderRecord>& records();
  static std::size_t Count(RenderCommand command);
  static RenderRecord& Add(RenderCommand command);
  static void BeginFrame();

  static void ResetState();
};

}  // namespace vg
