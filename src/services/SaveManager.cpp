#include "services/SaveManager.h"

#include <fmt/format.h>

#include "platform/core/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/saves/SaveGame.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"

namespace vg {
namespace {

// Rooms from here on mean "no room": the scene's own start.
constexpr int kNoRoom = 100;

bool WriteRecord(int slot) {
  const std::string id = SaveManager::SlotId(slot);
  if (saves::SaveGame::Save(id, SaveManager::current)) return true;
  Debug::LogError(fmt::format("SaveManager.SaveCheckpoint: the progress could not be written to {}", id));
  return false;
}

}  // namespace

void SaveManager::Reflect(ClassBuilder<SaveManager>& c) {
  c.Coroutine("SaveManagerRoutine", &SaveManager::SaveManagerRoutine);
  c.StaticReset([] {
    instance = {};
    current = SaveData{};
  });
}

void SaveManager::Awake() { instance = Ref<SaveManager>(this); }

std::string SaveManager::SlotId(int slot) { return fmt::format("{}{}", kSlotPrefix, slot); }

bool SaveManager::SaveCheckpoint(int slot, Vector3 position, int scene, int room, bool checkpointSave,
                                 bool needGround) {
  (void)checkpointSave;
  (void)needGround;
  current.checkpointX = position.x;
  current.checkpointY = position.y;
  current.checkpointZ = position.z;
  current.checkpointScene = scene;
  current.checkpointRoom = room;
  bool written = WriteRecord(0);
  if (slot > 0) written = WriteRecord(slot) && written;
  return written;
}

void SaveManager::LoadCheckpoint() {
  if (!instance) {
    Debug::LogError(
        "SaveManager.LoadCheckpoint: this scene has no SaveManager; the checkpoint is not loaded");
    return;
  }
  if (PersistentSession* session = PersistentSession::instance.get()) {
    session->spawnPosition = Vector3(current.checkpointX, current.checkpointY, current.checkpointZ);
    if (current.checkpointRoom < kNoRoom) {
      if (current.checkpointScene == GameScenes::kHub) {
        session->hubEntryRoom = current.checkpointRoom;
      } else {
        session->entryRoom = current.checkpointRoom;
      }
    }
    session->targetScene = current.checkpointScene;
  }
  instance->StartCoroutine("SaveManagerRoutine");
}

Coroutine SaveManager::SaveManagerRoutine() {
  int scene = current.checkpointScene;
  // A damaged record must not keep the game on the loading screen.
  if (scene == GameScenes::kLoading || !Engine::current().HasSceneBuilder(scene)) {
    Debug::LogError(fmt::format(
        "SaveManager: the checkpoint's scene {} cannot be loaded; the title scene loads instead", scene));
    scene = GameScenes::kTitle;
  }
  RunTrace::Note("loading", fmt::format("scene {}", scene));
  co_await SceneManager::LoadSceneAsync(scene);
}

int SaveManager::GetPrefInt(std::string_view key) { return PlayerPrefs::GetInt(key); }

}  // namespace vg
