#pragma once

#include <string>
#include <string_view>

#include "platform/core/Core.h"
#include "services/SaveData.h"

namespace vg {

// The save service: the live progress record, checkpoint saves, and the hand-over of a loaded
// checkpoint to the next scene. Its record lives in statics, so it survives scene loads.
class SaveManager : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SaveManager>& c);
  void Awake() override;

  static inline Ref<SaveManager> instance;
  // The live record; never absent.
  static inline SaveData current;

  // Save file identifiers: the prefix followed by the slot number; slot 0 is the current progress.
  static constexpr std::string_view kSlotPrefix = "progress";
  static std::string SlotId(int slot);

  // Stores the checkpoint into the live record and writes the current-progress file (and the slot's
  // file when slot is above 0). False when a file could not be written (logged).
  static bool SaveCheckpoint(int slot, Vector3 position, int scene, int room, bool checkpointSave,
                             bool needGround);
  // Hands the record's checkpoint position, scene and room to the session and loads that scene.
  static void LoadCheckpoint();

  static int GetPrefInt(std::string_view key);

 private:
  // Loads the record's checkpoint scene asynchronously.
  Coroutine SaveManagerRoutine();
};

}  // namespace vg
