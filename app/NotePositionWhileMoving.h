#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Notes its object's position in the run trace once a second, in the seconds it has moved since the
// last note (a still object writes nothing); on a camera's object with the camera's field of view, or
// its orthographic size.
class NotePositionWhileMoving : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NotePositionWhileMoving>& c);
  void Start() override;

 private:
  void NoteIfMoved();
  static constexpr char kNoteIfMoved[] = "NoteIfMoved";
  Vector3 m_noted;
};

}  // namespace vg::app
