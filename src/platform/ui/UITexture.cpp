#include "platform/ui/UITexture.h"

#include "platform/core/ClassBuilder.h"

namespace vg::ui {

void UITexture::Reflect(ClassBuilder<UITexture>& c) {
  c.Inherit<UIWidget>();
  c.Field("mainTexture", &UITexture::m_texture);
}

void UITexture::MakePixelPerfect() {
  if (const Texture* texture = m_texture.get()) {
    SetWidth(texture->width());
    SetHeight(texture->height());
  }
}

}  // namespace vg::ui
