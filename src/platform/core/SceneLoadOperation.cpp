#include "platform/core/SceneLoadOperation.h"

namespace vg {

bool SceneLoadOperation::Step() {
  if (isDone()) return false;
  if (m_framesLoaded < kLoadFrames) {
    ++m_framesLoaded;
    SetProgress(m_framesLoaded == kLoadFrames
                    ? kLoadedProgress
                    : kLoadedProgress * static_cast<float>(m_framesLoaded) / static_cast<float>(kLoadFrames));
  }
  return m_framesLoaded == kLoadFrames && allowSceneActivation();
}

void SceneLoadOperation::Fail() {
  SetDone();
  SetProgress(0.0f);
}

}  // namespace vg
