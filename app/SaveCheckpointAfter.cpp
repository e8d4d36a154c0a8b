#include "SaveCheckpointAfter.h"

#include "platform/core/Core.h"

#include "platform/core/SceneManager.h"
#include "services/SaveManager.h"

namespace vg::app {

void SaveCheckpointAfter::Reflect(ClassBuilder<SaveCheckpointAfter>& c) {
  c.Field("seconds", &SaveCheckpointAfter::seconds);
  c.Field("room", &SaveCheckpointAfter::room);
  c.Method(kSave, &SaveCheckpointAfter::Save);
}

void SaveCheckpointAfter::Start() { Invoke(kSave, seconds); }

void SaveCheckpointAfter::Save() {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (!SaveManager::SaveCheckpoint(0, transform().position(), scene, room, true, false)) {
    Debug::LogWarning("SaveCheckpointAfter: the checkpoint was not saved", this);
  }
}

}  // namespace vg::app
