#include "player/PlayerTrace.h"

#include <fmt/format.h>

#include "platform/core/RunTrace.h"
#include "platform/core/Vector3.h"

namespace vg {

namespace {

constexpr char kKind[] = "player";
constexpr char kEnergy[] = "energy";

}  // namespace

void PlayerTrace::Landed(const Vector3& at) {
  RunTrace::Note(kKind, fmt::format("landed at ({:.2f}, {:.2f})", at.x, at.y));
}

void PlayerTrace::Jumped(float force) { RunTrace::Note(kKind, fmt::format("jump (force {:g})", force)); }

void PlayerTrace::Attacked(int state) { RunTrace::Note(kKind, fmt::format("attack (state {})", state)); }

void PlayerTrace::Hurt(int state) { RunTrace::Note(kKind, fmt::format("hurt (state {})", state)); }

void PlayerTrace::KnockedBack(float side) {
  RunTrace::Note(kKind, side >= 0.0f ? "knocked back to the right" : "knocked back to the left");
}

void PlayerTrace::Frozen(bool frozen) { RunTrace::Note(kKind, frozen ? "frozen" : "thawed"); }

void PlayerTrace::DeathEnded(bool restart) {
  RunTrace::Note(kKind, restart ? "death ends: restart from the checkpoint"
                                : "death ends with health left: back to the checkpoint");
}

void PlayerTrace::FootstepsSound(int clipGroup) {
  RunTrace::Note(kKind, fmt::format("footsteps sound (clip group {})", clipGroup));
}

void PlayerTrace::DrawStarted(float energy, float maxEnergy) {
  RunTrace::Note(kEnergy, fmt::format("draw started at {:.0f} of {:.0f}", energy, maxEnergy));
}

void PlayerTrace::DrawFull(float energy) {
  RunTrace::Note(kEnergy, fmt::format("draw stopped full at {:.0f}", energy));
}

void PlayerTrace::ItemUsed(int item, int state) {
  RunTrace::Note(kEnergy, fmt::format("item {} used (state {})", item, state));
}

void PlayerTrace::Boarded(std::string_view platform) {
  RunTrace::Note(kKind, fmt::format("rides {}", platform));
}

void PlayerTrace::LeftPlatform(std::string_view platform) {
  RunTrace::Note(kKind, fmt::format("leaves {}", platform));
}

void PlayerTrace::Bounced(float force) {
  RunTrace::Note(kKind, fmt::format("bounced by a spring (force {:g})", force));
}

void PlayerTrace::ModeChanges(unsigned before, unsigned now) {
  struct Named {
    Mode mode;
    const char* name;
  };
  static constexpr Named kModes[] = {{kWallSlide, "wall slide"}, {kLedgeHang, "ledge hang"},
                                     {kLadder, "ladder"},        {kRope, "rope"},
                                     {kFreeMove, "free move"},   {kPushing, "pushing"}};
  const unsigned changed = before ^ now;
  if (changed == 0) return;
  for (const Named& m : kModes) {
    if ((changed & m.mode) == 0) continue;
    RunTrace::Note(kKind, fmt::format("{} {}", m.name, (now & m.mode) != 0 ? "entered" : "left"));
  }
}

}  // namespace vg
