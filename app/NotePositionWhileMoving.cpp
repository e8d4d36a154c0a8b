#include "NotePositionWhileMoving.h"

#include <fmt/format.h>

#include "platform/core/Core.h"

namespace vg::app {

namespace {

constexpr float kStill = 0.01f;  // moves smaller than this are not worth a line

}  // namespace

void NotePositionWhileMoving::Reflect(ClassBuilder<NotePositionWhileMoving>& c) {
  c.Method(kNoteIfMoved, &NotePositionWhileMoving::NoteIfMoved);
}

void NotePositionWhileMoving::Start() {
  m_noted = transform().position();
  InvokeRepeating(kNoteIfMoved, 1.0f, 1.0f);
}

void NotePositionWhileMoving::NoteIfMoved() {
  const Vector3 at = transform().position();
  if (Vector3::Distance(at, m_noted) < kStill) return;
  m_noted = at;
  RunTrace::Note("position", fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", name(), at.x, at.y, at.z));
}

}  // namespace vg::app
