#pragma once

#include "platform/core/AsyncOperation.h"

namespace vg {

// An asynchronous scene load. It loads over a fixed number of frames, so a loading bar moves; its
// progress stops at 0.9 until scene activation is allowed, then the scene replaces the current one at
// the end of that frame and the operation is done.
class SceneLoadOperation : public AsyncOperation {
 public:
  static constexpr int kLoadFrames = 5;
  static constexpr float kLoadedProgress = 0.9f;

  explicit SceneLoadOperation(int buildIndex) : m_buildIndex(buildIndex) {}

  int buildIndex() const { return m_buildIndex; }
  // One frame of loading; true when the scene is loaded and may be activated now.
  bool Step();
  void Activated() { SetDone(); }
  // Nothing will load (the build index is not in the build list).
  void Fail();

 private:
  int m_buildIndex;
  int m_framesLoaded = 0;
};

}  // namespace vg
