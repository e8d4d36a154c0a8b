#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIWidget.h"

namespace vg::ui {

// A whole texture drawn as a widget.
class UITexture : public UIWidget {
 public:
  static void Reflect(ClassBuilder<UITexture>& c);

  const Ref<Texture>& mainTexture() const { return m_texture; }
  void SetMainTexture(const Ref<Texture>& texture) { m_texture = texture; }
  // The widget takes the texture's size in pixels.
  void MakePixelPerfect();

 private:
  Ref<Texture> m_texture;
};

}  // namespace vg::ui
