#include "services/SaveManager.h"

#include "platform/core/PlayerPrefs.h"

namespace vg {

void SaveManager::Reflect(ClassBuilder<SaveManager>& c) {
  c.StaticReset([] {
    instance = {};
    current = SaveData{};
  });
}

void SaveManager::Awake() { instance = Ref<SaveManager>(this); }

void SaveManager::SaveCheckpoint(int slot, Vector3 position, int scene, int room, bool checkpointSave,
                                 bool needGround) {
  (void)slot;
  (void)checkpointSave;
  (void)needGround;
  current.checkpointX = position.x;
  current.checkpointY = position.y;
  current.checkpointZ = position.z;
  current.checkpointScene = scene;
  current.checkpointRoom = room;
}

void SaveManager::LoadCheckpoint() {}

int SaveManager::GetPrefInt(const std::string& key) { return PlayerPrefs::GetInt(key); }

}  // namespace vg
