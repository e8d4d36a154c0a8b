// The HUD's timed messages and the save banner. Their fades count real time (the unscaled frame
// time), so a message shown while the game is paused or slowed still comes and goes in its seconds.

#include "platform/core/Core.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/HudMenuManager.h"

namespace vg {

namespace {

constexpr float kFadeSeconds = 1.0f;
// Put between a timed message and its suffix.
constexpr std::string_view kSuffixSeparator = ": ";

}  // namespace

void HudMenuManager::ShowTimedMessage(std::string_view key, float duration, std::string_view suffix,
                                      bool showIcon, std::string_view iconSprite, bool saveBanner) {
  // Callers show a message after their own work is done (a save written): a scene without the panel
  // loses the message, not their work.
  if (!InRange(panels, kMessagePanel) || !panels[kMessagePanel]) {
    Debug::LogError(fmt::format("HudMenuManager.ShowTimedMessage: the scene has no timed-message panel "
                                "(panels[{}]); the message is dropped",
                                kMessagePanel),
                    this);
    return;
  }
  panels[kMessagePanel]->SetActive(true);
  // A message already fading goes on; the last to write the label in a frame wins.
  if (saveBanner) {
    StartCoroutine(SaveBannerRoutine(duration));
  } else {
    StartCoroutine(TimedMessageRoutine(std::string(key), duration, std::string(suffix), showIcon,
                                       std::string(iconSprite)));
  }
}

Coroutine HudMenuManager::TimedMessageRoutine(std::string key, float duration, std::string suffix,
                                              bool showIcon, std::string iconSprite) {
  const Ref<ui::UILabel> label = At(labels, kMessageLabel);
  const Ref<ui::UISprite> icon = MessageIcon();
  if (duration <= 0.0f) {
    // Stays until someone hides the panel; such messages carry no suffix.
    const std::string text = ui::Localization::Get(key);
    label->SetColor(Color::white());
    label->SetText(text);
    icon->SetEnabled(showIcon);
    if (showIcon) icon->SetSpriteName(iconSprite);
    if (!text.empty()) RunTrace::Note("message", text);
    co_await NextFrame{};
    co_return;
  }
  icon->SetEnabled(false);
  std::string text = ui::Localization::Get(key);
  if (!suffix.empty()) text.append(kSuffixSeparator).append(suffix);
  label->SetText(text);
  label->SetColor(Color::clear());
  if (!text.empty()) RunTrace::Note("message", text);
  co_await StartCoroutine(FadeInHoldOut(label, duration));
}

Coroutine HudMenuManager::SaveBannerRoutine(float duration) {
  if (duration <= 0.0f) co_return;
  MessageIcon()->SetEnabled(false);
  const Ref<ui::UILabel> banner = At(labels, kSaveBannerLabel);
  banner->SetColor(Color::clear());
  if (!banner->text().empty()) RunTrace::Note("message", banner->text());
  co_await StartCoroutine(FadeInHoldOut(banner, duration));
}

Coroutine HudMenuManager::FadeInHoldOut(Ref<ui::UILabel> label, float duration) {
  for (float t = 0.0f; t < kFadeSeconds; t += Time::unscaledDeltaTime()) {
    label->SetColor(Color::Lerp(Color::clear(), Color::white(), t / kFadeSeconds));
    co_await NextFrame{};
  }
  label->SetColor(Color::white());
  co_await WaitForSecondsRealtime{duration};
  for (float t = 0.0f; t < kFadeSeconds; t += Time::unscaledDeltaTime()) {
    label->SetColor(Color::Lerp(Color::white(), Color::clear(), t / kFadeSeconds));
    co_await NextFrame{};
  }
  label->SetColor(Color::clear());
}

void HudMenuManager::ClearTimedMessage() {
  const Ref<ui::UILabel> label = At(labels, kMessageLabel);
  label->SetText("");
  label->SetColor(Color::clear());
  const Ref<ui::UISprite> icon = MessageIcon();
  if (icon->enabled()) icon->SetEnabled(false);
}

Ref<ui::UISprite> HudMenuManager::MessageIcon() const {
  return At(panels, kMessagePanel)->transform().GetChild(1)->GetComponent<ui::UISprite>();
}

}  // namespace vg
