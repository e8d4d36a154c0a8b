#include "levels/cutscenes/ShowCue.h"

#include <fmt/format.h>

#include "platform/core/Core.h"

namespace vg {

void Cue::Reflect(ClassBuilder<Cue>& c) { (void)c; }

void ShowCue::Reflect(ClassBuilder<ShowCue>& c) {
  c.Inherit<Cue>();
  c.Field("target", &ShowCue::target);
}

void ShowCue::Play() {
  target->SetActive(true);
  RunTrace::Note("cutscene", fmt::format("cue {} starts", target->name()));
}

void ShowCue::Stop() {
  target->SetActive(false);
  RunTrace::Note("cutscene", fmt::format("cue {} stops", target->name()));
}

bool ShowCue::IsRunning() const { return target && target->activeSelf(); }

}  // namespace vg
