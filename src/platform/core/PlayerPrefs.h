#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vg {

// The engine's persistent key-value preferences. Each key holds one int, float or string; a write of
// another type replaces the value, and a read of another type gives the default. Values live in one
// file under the data directory (PrefsFile), read when the engine starts and written, atomically, at
// the end of every frame in which a value changed and at quit. A damaged file is moved aside (kept for
// the player), reported once, and the preferences start empty; a file larger than 4 MiB
// (FileLimits::kPreferences) counts as unreadable and is left in place, unread. A read of a key that
// holds another type is warned about once per key and run.
class PlayerPrefs {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  // Puts `from`'s value, of whatever type, under `to` as well; false when `from` has none.
  static bool CopyKey(std::string_view from, std::string_view to);
  static void DeleteAll();
  // Writes now when something is not on the disk yet. False when the write failed (it is logged).
  static bool Save();

  // Engine side. Open reads the file of a data directory (a new engine calls it; any other use before
  // opens the current engine's). WriteIfChanged runs at the end of a frame.
  static void Open(const std::filesystem::path& dataDirectory);
  static void WriteIfChanged();
  static std::filesystem::path FilePath(const std::filesystem::path& dataDirectory);
  // The error logged when the file could not be read at Open (empty when it was fine), for a player
  // that starts its trace after the engine.
  static const std::string& damageReport();
};

}  // namespace vg
