#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIWidget.h"

namespace vg::ui {

// A text of the interface in a bitmap font. Setting the text it shows already changes nothing (the
// label is not rebuilt); an empty text shows nothing.
class UILabel : public UIWidget {
 public:
  static void Reflect(ClassBuilder<UILabel>& c);

  const std::string& text() const { return m_text; }
  void SetText(std::string_view text);
  // Counts the changes of what the label shows, for whoever redraws it.
  int revision() const { return m_revision; }

  const Ref<UIFont>& bitmapFont() const { return m_font; }
  void SetBitmapFont(const Ref<UIFont>& font);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int size);  // at least 1

 private:
  std::string m_text;
  Ref<UIFont> m_font;
  int m_fontSize = 32;
  int m_revision = 0;
};

}  // namespace vg::ui
