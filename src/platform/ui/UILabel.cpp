#include "platform/ui/UILabel.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"

namespace vg::ui {

void UILabel::Reflect(ClassBuilder<UILabel>& c) {
  c.Inherit<UIWidget>();
  c.Field("text", &UILabel::m_text);
  c.Field("bitmapFont", &UILabel::m_font);
  c.Field("fontSize", &UILabel::m_fontSize);
}

void UILabel::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  ++m_revision;
}

void UILabel::SetBitmapFont(const Ref<UIFont>& font) {
  if (font == m_font) return;
  m_font = font;
  ++m_revision;
}

void UILabel::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == m_fontSize) return;
  m_fontSize = size;
  ++m_revision;
}

}  // namespace vg::ui
