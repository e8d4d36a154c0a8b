#include "levels/cutscenes/CaptionFader.h"

#include "platform/core/Core.h"
#include "platform/ui/UILabel.h"

namespace vg {

Coroutine CaptionFader::Fade(Ref<ui::UILabel> label, bool fadeIn, std::optional<std::string> text,
                             float duration, float delay) const {
  if (delay > 0.0f) co_await WaitForSeconds{delay};
  if (fadeIn) label->SetColor(Color::clear());
  if (text) {
    label->SetText(*text);
    RunTrace::Note("caption", *text);
  }
  const Color from = fadeIn ? Color::clear() : Color::white();
  const Color to = fadeIn ? Color::white() : Color::clear();
  for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::deltaTime()) {
    label->SetColor(Color::Lerp(from, to, elapsed / duration));
    co_await NextFrame{};
  }
  label->SetColor(to);
}

}  // namespace vg
