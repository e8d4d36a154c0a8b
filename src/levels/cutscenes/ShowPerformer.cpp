#include "levels/cutscenes/ShowPerformer.h"

#include <fmt/format.h>

#include "platform/core/Core.h"

namespace vg {

void Performer::Reflect(ClassBuilder<Performer>& c) { (void)c; }

void ShowPerformer::Reflect(ClassBuilder<ShowPerformer>& c) {
  c.Inherit<Performer>();
  c.Field("target", &ShowPerformer::target);
}

void ShowPerformer::Perform() {
  target->SetActive(true);
  RunTrace::Note("cutscene", fmt::format("{} performs", target->name()));
}

}  // namespace vg
