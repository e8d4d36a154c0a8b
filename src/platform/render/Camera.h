#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Ray.h"
#include "platform/render/CameraEvent.h"
#include "platform/render/RenderTexture.h"

namespace vg {

class CommandBuffer;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath {
  UsePlayerSettings = -1,
  VertexLit = 0,
  Forward = 1,
  DeferredLighting = 2,
  DeferredShading = 3
};
// Flags of depthTextureMode.
enum DepthTextureMode : int {
  kDepthTextureNone = 0,
  kDepthTextureDepth = 1,
  kDepthTextureDepthNormals = 2,
  kDepthTextureMotionVectors = 4
};

// A view of the scene. Headless nothing is drawn: each frame every enabled camera, in depth order, runs
// OnPreCull and OnPreRender on its object's scripts, its command buffers in the pipeline order of their
// camera events (kCameraEventOrder), records its render and runs OnPostRender. Camera space looks down
// -z (the transform's forward is +z).
class Camera : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Camera>& c);

  // The first enabled camera on an active object tagged "MainCamera", looked up on every call.
  static Ref<Camera> main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Ref<Camera>>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
  // The camera whose callbacks run; none outside rendering.
  static Ref<Camera> current();

  float fieldOfView() const { return m_fieldOfView; }
  // Clamped to [1e-5, 179] degrees.
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return m_nearClipPlane; }
  void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
  float farClipPlane() const { return m_farClipPlane; }
  void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
  bool orthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  float orthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size; }
  CameraClearFlags clearFlags() const { return m_clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
  const Color& backgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
  float depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  int cullingMask() const { return m_cullingMask; }
  void SetCullingMask(int mask) { m_cullingMask = mask; }
  bool allowHDR() const { return m_allowHDR; }
  void SetAllowHDR(bool allow) { m_allowHDR = allow; }
  RenderingPath renderingPath() const { return m_renderingPath; }
  void SetRenderingPath(RenderingPath path) { m_renderingPath = path; }
  int depthTextureMode() const { return m_depthTextureMode; }
  void SetDepthTextureMode(int flags) { m_depthTextureMode = flags; }
  const Ref<RenderTexture>& targetTexture() const { return m_targetTexture; }
  void SetTargetTexture(const Ref<RenderTexture>& texture) { m_targetTexture = texture; }

  // The target texture's size, else the screen's.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // Pixels from the bottom left; z is the distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  // x and y in viewport units (0-1 from the bottom left), z the distance in front of the camera.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the pixel.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Settings, transform pose and layer of the other camera.
  void CopyFrom(const Ref<Camera>& other);

  void AddCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer);
  // Removes every occurrence of the buffer at that event.
  void RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraEvent event);
  void RemoveAllCommandBuffers();
  std::vector<Ref<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;
  int commandBufferCount() const;

  // One render, as the render module runs it each frame.
  void RenderFrame();
  int renderCount() const { return m_renderCount; }

  static void ResetState();

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  struct EventBuffer {
    CameraEvent event;
    Ref<CommandBuffer> buffer;
  };
  Vector3 ScreenToViewport(const Vector3& screen) const;
  template <class Call>
  void RunCallbacks(uint32_t entry, const char* method, Call call);

  float m_fieldOfView = 60.0f;
  float m_nearClipPlane = 0.3f;
  float m_farClipPlane = 1000.0f;
  bool m_orthographic = false;
  float m_orthographicSize = 5.0f;
  CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
  Color m_backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  float m_depth = 0.0f;
  int m_cullingMask = -1;
  bool m_allowHDR = true;
  RenderingPath m_renderingPath = RenderingPath::UsePlayerSettings;
  int m_depthTextureMode = kDepthTextureNone;
  Ref<RenderTexture> m_targetTexture;
  std::vector<EventBuffer> m_commandBuffers;  // in pipeline order of events, insertion order within one
  int m_renderCount = 0;
  std::vector<Ref<Component>> m_callbackPass;  // reused by every callback pass
};

}  // namespace vg
