#include "ShowHudTextAfter.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "services/HudMenuManager.h"

namespace vg::app {

void ShowHudTextAfter::Reflect(ClassBuilder<ShowHudTextAfter>& c) {
  c.Field("seconds", &ShowHudTextAfter::seconds);
  c.Field("kind", &ShowHudTextAfter::kind);
  c.Field("key", &ShowHudTextAfter::key);
  c.Field("duration", &ShowHudTextAfter::duration);
  c.Field("suffix", &ShowHudTextAfter::suffix);
  c.Method(kShow, &ShowHudTextAfter::Show);
  c.Method(kHideSubtitle, &ShowHudTextAfter::HideSubtitle);
}

void ShowHudTextAfter::Start() {
  if (kind != "subtitle" && kind != "hint" && kind != "message") {
    Debug::LogError(
        fmt::format("ShowHudTextAfter: unknown kind {} (subtitle, hint or message)", Quoted(kind)), this);
    return;
  }
  Invoke(kShow, seconds);
}

void ShowHudTextAfter::Show() {
  if (!HudMenuManager::instance) {
    Debug::LogError("ShowHudTextAfter: this scene has no HudMenuManager to show the text on", this);
    return;
  }
  HudMenuManager& hud = *HudMenuManager::instance;
  if (kind == "subtitle") {
    hud.ShowSubtitle(key);
    if (duration > 0.0f) Invoke(kHideSubtitle, duration);
  } else if (kind == "hint") {
    hud.ShowHint(key);
  } else {
    hud.ShowTimedMessage(key, duration, suffix, false, {}, false);
  }
}

void ShowHudTextAfter::HideSubtitle() {
  if (HudMenuManager::instance) HudMenuManager::instance->ShowPanel(HudMenuManager::kSubtitlePanel, false, 1);
}

}  // namespace vg::app
