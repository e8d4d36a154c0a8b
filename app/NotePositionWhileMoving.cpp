#include "NotePositionWhileMoving.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"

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
  std::string line = fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", name(), at.x, at.y, at.z);
  // A camera's view shows what a rail's keys made of it.
  if (const Ref<Camera> camera = GetComponent<Camera>()) {
    line += camera->orthographic() ? fmt::format(", orthographic size {:.2f}", camera->orthographicSize())
                                   : fmt::format(", field of view {:.1f}", camera->fieldOfView());
  }
  RunTrace::Note("position", line);
}

}  // namespace vg::app
