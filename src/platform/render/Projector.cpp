#include "platform/render/Projector.h"

#include "platform/core/ClassBuilder.h"

namespace vg {

void Projector::Reflect(ClassBuilder<Projector>& c) {
  c.Field("material", &Projector::m_material);
  c.Field("nearClipPlane", &Projector::m_near);
  c.Field("farClipPlane", &Projector::m_far);
  c.Field("fieldOfView", &Projector::m_fieldOfView);
  c.Field("aspectRatio", &Projector::m_aspectRatio);
  c.Field("orthographic", &Projector::m_orthographic);
  c.Field("orthographicSize", &Projector::m_orthographicSize);
  c.Field("ignoreLayers", &Projector::m_ignoreLayers);
}

}  // namespace vg
