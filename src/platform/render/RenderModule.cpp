#include "platform/render/RenderModule.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CullingGroup.h"
#include "platform/render/Gizmos.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/TextureWebRequest.h"
#include "platform/render/VideoPlayer.h"

namespace vg {

void RenderModule::SampleInput(Engine&) {
  RenderRecorder::BeginFrame();
  Gizmos::BeginFrame();
  TextureWebRequest::AdvanceAll();
}

void RenderModule::Cull(Engine&) { CullingGroup::EvaluateAll(); }

void RenderModule::Render(Engine&) {
  VideoPlayer::AdvanceAll(Time::unscaledDeltaTime());
  m_order.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  // Insertion sort: stable, in place, and there are only a few cameras.
  for (std::size_t i = 1; i < m_order.size(); ++i) {
    for (std::size_t j = i; j > 0 && m_order[j]->depth() < m_order[j - 1]->depth(); --j) {
      std::swap(m_order[j], m_order[j - 1]);
    }
  }
  for (const Ref<Camera>& camera : m_order) {
    // A callback of an earlier camera may have switched this one off.
    if (camera && camera->effectivelyEnabled()) camera->RenderFrame();
  }
}

}  // namespace vg
