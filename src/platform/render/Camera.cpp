#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/EnabledList.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/Screen.h"

namespace vg {
namespace {

using EnabledCameras = EnabledList<Camera>;

Ref<Camera>& Current() {
  static Ref<Camera> camera;
  return camera;
}

}  // namespace

void Camera::Reflect(ClassBuilder<Camera>& c) {
  c.Field("fieldOfView", &Camera::m_fieldOfView);
  c.Field("nearClipPlane", &Camera::m_nearClipPlane);
  c.Field("farClipPlane", &Camera::m_farClipPlane);
  c.Field("orthographic", &Camera::m_orthographic);
  c.Field("orthographicSize", &Camera::m_orthographicSize);
  c.Field("clearFlags", &Camera::m_clearFlags);
  c.Field("backgroundColor", &Camera::m_backgroundColor);
  c.Field("depth", &Camera::m_depth);
  c.Field("cullingMask", &Camera::m_cullingMask);
  c.Field("allowHDR", &Camera::m_allowHDR);
  c.Field("renderingPath", &Camera::m_renderingPath);
  c.Field("depthTextureMode", &Camera::m_depthTextureMode);
  c.Field("targetTexture", &Camera::m_targetTexture);
}

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : EnabledCameras::Live()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return {};
}

const std::vector<Ref<Camera>>& Camera::allCameras() { return EnabledCameras::Live(); }

Ref<Camera> Camera::current() { return Current(); }

void Camera::EngineEnable() { EnabledCameras::Add(*this); }

void Camera::EngineDisable() { EnabledCameras::Remove(*this); }

void Camera::SetFieldOfView(float degrees) {
  m_fieldOfView = std::isfinite(degrees) ? std::clamp(degrees, 1e-5f, 179.0f) : 60.0f;
}

int Camera::pixelWidth() const { return m_targetTexture ? m_targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return m_targetTexture ? m_targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (m_orthographic) {
    const float h = m_orthographicSize, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, m_nearClipPlane, m_farClipPlane);
  }
  return Matrix4x4::Perspective(m_fieldOfView, aspect(), m_nearClipPlane, m_farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * Matrix4x4::Rotate(Quaternion::Inverse(t.rotation())) *
         Matrix4x4::Translate(-t.position());
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

namespace {

// Half the view's height at distance z in front of the camera.
float HalfHeightAt(const Camera& camera, float z) {
  if (camera.orthographic()) return camera.orthographicSize();
  return std::tan(camera.fieldOfView() * std::numbers::pi_v<float> / 360.0f) * z;
}

}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::Inverse(t.rotation()) * (position - t.position());
  const float halfHeight = HalfHeightAt(*this, local.z);
  if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
  return {0.5f + local.x / (2.0f * halfHeight * aspect()), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  const Vector3 v = WorldToViewportPoint(position);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Transform& t = transform();
  const float halfHeight = HalfHeightAt(*this, viewport.z);
  const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfHeight * aspect(),
                      (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewport(const Vector3& screen) const {
  const float w = static_cast<float>(std::max(pixelWidth(), 1));
  const float h = static_cast<float>(std::max(pixelHeight(), 1));
  return {screen.x / w, screen.y / h, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewport(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_nearClipPlane});
  if (m_orthographic) return Ray(origin, transform().forward());
  return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewport(screen));
}

void Camera::CopyFrom(const Ref<Camera>& other) {
  const Camera& o = *other;
  if (&o == this) return;
  m_fieldOfView = o.m_fieldOfView;
  m_nearClipPlane = o.m_nearClipPlane;
  m_farClipPlane = o.m_farClipPlane;
  m_orthographic = o.m_orthographic;
  m_orthographicSize = o.m_orthographicSize;
  m_clearFlags = o.m_clearFlags;
  m_backgroundColor = o.m_backgroundColor;
  m_depth = o.m_depth;
  m_cullingMask = o.m_cullingMask;
  m_allowHDR = o.m_allowHDR;
  m_renderingPath = o.m_renderingPath;
  m_depthTextureMode = o.m_depthTextureMode;
  m_targetTexture = o.m_targetTexture;
  transform().SetPosition(o.transform().position());
  transform().SetRotation(o.transform().rotation());
  gameObject().SetLayer(o.gameObject().layer());
}

void Camera::AddCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer) {
  if (!buffer) return;
  const int stage = CameraEventStage(event);
  const auto at = std::upper_bound(m_commandBuffers.begin(), m_commandBuffers.end(), stage,
                                   [](int s, const EventBuffer& b) { return s < CameraEventStage(b.event); });
  m_commandBuffers.insert(at, EventBuffer{event, buffer});
}

void Camera::RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer) {
  std::erase_if(m_commandBuffers,
                [&](const EventBuffer& b) { return b.event == event && b.buffer == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
  std::erase_if(m_commandBuffers, [&](const EventBuffer& b) { return b.event == event; });
}

void Camera::RemoveAllCommandBuffers() { m_commandBuffers.clear(); }

std::vector<Ref<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  std::vector<Ref<CommandBuffer>> buffers;
  for (const EventBuffer& b : m_commandBuffers) {
    if (b.event == event && b.buffer) buffers.push_back(b.buffer);
  }
  return buffers;
}

int Camera::commandBufferCount() const { return static_cast<int>(m_commandBuffers.size()); }

template <class Call>
void Camera::RunCallbacks(uint32_t entry, const char* method, Call call) {
  // Over the components as the pass began, held: a callback that destroys its own or another component
  // takes it out of the object's list, which a walk by index would then skip past. Components a callback
  // adds join the pass.
  const std::vector<Component*>& live = gameObject().components();
  std::vector<Ref<Component>>& pass = m_callbackPass;
  pass.clear();
  for (Component* component : live) pass.emplace_back(component);
  for (std::size_t i = 0; i < pass.size(); ++i) {
    auto* script = dynamic_cast<MonoBehaviour*>(pass[i].get());
    if (script == nullptr || !script->effectivelyEnabled()) continue;
    const ClassInfo* info = script->classInfo();
    if (info == nullptr || !info->Has(static_cast<EntryPoint>(entry))) continue;
    Guarded(script, method, [&] { call(*script); });
    for (Component* component : live) {
      if (std::find(pass.begin(), pass.end(), Ref<Component>(component)) == pass.end()) {
        pass.emplace_back(component);
      }
    }
  }
  pass.clear();
}

void Camera::RenderFrame() {
  const Ref<Camera> self(this);
  Current() = self;
  RunCallbacks(kOnPreCull, "OnPreCull", [](MonoBehaviour& s) { s.OnPreCull(); });
  if (effectivelyEnabled()) {
    RunCallbacks(kOnPreRender, "OnPreRender", [](MonoBehaviour& s) { s.OnPreRender(); });
    // By index: a buffer run may not change the list, but a dead buffer is skipped.
    for (std::size_t i = 0; i < m_commandBuffers.size(); ++i) {
      const EventBuffer& b = m_commandBuffers[i];
      if (!b.buffer) continue;
      RenderRecord& record = RenderRecorder::Add(RenderCommand::CommandBuffer);
      record.camera = self;
      record.commandBuffer = b.buffer;
      record.cameraEvent = b.event;
    }
    RenderRecord& record = RenderRecorder::Add(RenderCommand::CameraRender);
    record.camera = self;
    record.target = m_targetTexture;
    ++m_renderCount;
    RunCallbacks(kOnPostRender, "OnPostRender", [](MonoBehaviour& s) { s.OnPostRender(); });
  }
  Current() = {};
}

void Camera::ResetState() {
  EnabledCameras::Clear();
  Current() = {};
}

}  // namespace vg
