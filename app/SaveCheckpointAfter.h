#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for a checkpoint the player reaches: saves one at its own position, in its room, some
// seconds after the stage starts.
class SaveCheckpointAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SaveCheckpointAfter>& c);
  void Start() override;

  float seconds = 2.0f;
  int room = 0;

 private:
  void Save();
  static constexpr char kSave[] = "Save";
};

}  // namespace vg::app
