#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/SaveData.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The save service: the live progress record, when a checkpoint may be saved, the save files (the
// current progress and numbered slots), the hand-over of a loaded checkpoint to the next scene, and the
// typed preferences of the listed keys. Its state lives in statics, so the record survives scene loads.
class SaveManager : public MonoBehaviour, public Singleton<SaveManager> {
 public:
  static void Reflect(ClassBuilder<SaveManager>& c);
  void Awake() override;
  // The quick-save key.
  void Update() override;

  // The live record; never absent. Loading a file or a new game replaces it as a whole.
  static inline SaveData current;
  // The keys the preference layer takes, fixed from the start of the program: the options of
  // PreferenceKeys::kOptions, then the achievements.
  static const std::array<std::string_view, 84> allowedKeys;
  // The slot the menus have selected; only they use it.
  static inline int selectedSlot = 0;
  // Erases every preference when the component is created.
  bool deleteAllPreferences = false;

  // Save file identifiers: the prefix followed by the slot number; slot 0 is the current progress.
  static constexpr std::string_view kSlotPrefix = "progress";
  static std::string SlotId(int slot);
  // The menus never number a slot above this.
  static constexpr int kMostSlots = 20;
  // A slot's label: the date and time of its last save, e.g. "2026-12-26 14:05".
  static constexpr std::string_view kLabelDateFormat = "yyyy-MM-dd";
  static constexpr std::string_view kLabelSeparator = " ";
  static constexpr std::string_view kLabelTimeFormat = "HH:mm";

  // Whether a checkpoint save is allowed now. checkpointSave is true for the game's own saves and false
  // for a save from the menus; needGround refuses the save while the player has no ground under it.
  static bool CanSave(bool checkpointSave, bool needGround);
  // Stores the checkpoint in the live record and writes the slot's file when slot is above 0, then the
  // current-progress file. The save indicator shows once both are written. False when the save is
  // refused, or when a file could not be written: that failure is logged and leaves that file as it
  // was (the other one is still written, and the live record holds the checkpoint).
  static bool SaveCheckpoint(int slot, Vector3 position, int scene, int room, bool checkpointSave,
                             bool needGround);
  // Hands the record's checkpoint to the session and loads its scene.
  static void LoadCheckpoint();
  // A fresh record, saved as a checkpoint at the start of scene 2.
  static void StartNewGame();

  // The slot's record, read anew (slot 0: the current progress); a fresh one, logged, for a slot
  // without a readable file.
  static SaveData LoadSlot(int slot);
  // "", 0 and 0 for a slot without a readable file.
  static std::string GetSlotLabel(int slot);
  static int GetSlotMarker(int slot);
  static int GetSlotCompletion(int slot);
  // The completion score; 100 for a finished game with every pickup.
  static int Completion(const SaveData& record);
  static bool DeleteSlot(int slot);
  // Writes the live record to the slot's file and shows the save indicator.
  static bool SaveToSlot(int slot);
  // Keeps the selected item (0 to 4) in the live record.
  static void StoreCurrentItem();
  // The HUD's save banner for a second.
  static void ShowSaveIndicator();

  // The preference layer: only the keys of allowedKeys are written or read. A value goes with the tag
  // of its type (PreferenceKeys::kTextTag, kIntTag, kFloatTag); an empty value counts as an empty text.
  // A text value is a view: it lives only for the call it is passed to.
  using PrefValue = std::variant<std::monostate, int, float, std::string_view>;
  static bool IsAllowedKey(std::string_view key);
  // False, storing nothing, for an unlisted key, an unknown tag or a value of another type than its
  // tag (the last two are logged).
  static bool SetPref(std::string_view key, const PrefValue& value, std::string_view typeTag);
  static bool HasPref(std::string_view key);
  // 0, 0.0 and "" for an unlisted key, for a key that is not stored and for one stored as another type.
  static int GetPrefInt(std::string_view key);
  static float GetPrefFloat(std::string_view key);
  static std::string GetPrefString(std::string_view key);

 private:
  // The live record holds progress the current-progress file does not (the file could not be read or
  // written), so a new scene keeps the record instead of reading the file.
  static inline bool recordAheadOfFile = false;

  // The slot's checked record; nothing when it has no file or an unreadable one, which sets *damaged
  // and is set aside (logged) when the file itself is damaged; a failed read leaves it in place.
  static std::optional<SaveData> ReadSlot(int slot, bool* damaged = nullptr);
  static bool WriteSlot(int slot, const SaveData& record, std::string_view operation);
  static void QuickSave();
  // Loads the record's checkpoint scene asynchronously.
  Coroutine SaveManagerRoutine();
  // Reached by this name, the one Reflect registers.
  static constexpr char kSaveManagerRoutine[] = "SaveManagerRoutine";
};

}  // namespace vg
