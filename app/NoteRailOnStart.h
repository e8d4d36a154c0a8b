#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
class CameraRailPath;
}  // namespace vg

namespace vg::app {

// Notes a rail's length and its positions at 0, 0.5 and 1 in the trace when it starts, so a run shows
// the tables the scene carries.
class NoteRailOnStart : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NoteRailOnStart>& c);
  void Start() override;

  Ref<CameraRailPath> rail;
};

}  // namespace vg::app
