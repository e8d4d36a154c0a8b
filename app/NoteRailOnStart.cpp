#include "NoteRailOnStart.h"

#include <fmt/format.h>

#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"

namespace vg::app {
namespace {

std::string Point(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

void NoteRailOnStart::Reflect(ClassBuilder<NoteRailOnStart>& c) { c.Field("rail", &NoteRailOnStart::rail); }

void NoteRailOnStart::Start() {
  if (!rail) {
    Debug::LogError("NoteRailOnStart: no rail to note", this);
    return;
  }
  RunTrace::Note("rail", fmt::format("{}: length {:.2f}, at 0 {}, at 0.5 {}, at 1 {}",
                                     PlainOrQuoted(rail->gameObject().name()), rail->totalArcLength(),
                                     Point(rail->GetPathPosition(0.0f)), Point(rail->GetPathPosition(0.5f)),
                                     Point(rail->GetPathPosition(1.0f))));
}

}  // namespace vg::app
