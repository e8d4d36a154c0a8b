#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/ClassBuilder.h"

namespace vg::saves {

// The save-file kit: one file per identifier under the data directory's "saves" folder (SaveFile),
// written to a temporary file, flushed and renamed, so a failed write leaves the previous file as it
// was. Identifiers are 1 to 64 letters, digits, '-' and '_'; anything else is refused, so no
// identifier can name a path outside the folder. Every operation reports success, and logs why not.
class SaveGame {
 public:
  static constexpr std::size_t kLongestId = 64;

  // Any plain record with a static Reflect (RecordCodec lists the field types a save can hold).
  template <class T>
  requires detail::HasReflect<T>
  static bool Save(std::string_view id, const T& record) {
    return SaveRecord(id, Registry::ClassOf<T>(), &record);
  }

  // Nothing for a missing, damaged or unreadable file, or one holding another record type. Fields the
  // file does not have keep T's defaults.
  // `why`, when given, receives the reason of a failure in words a player can act on. `damaged`, when
  // given, says whether the file itself is at fault (undecodable, a wrong checksum, too large, not a
  // regular file), as opposed to a missing file or a read that failed (an I/O error, permission).
  template <class T>
  requires detail::HasReflect<T>
  static std::optional<T> Load(std::string_view id, std::string* why = nullptr, bool* damaged = nullptr) {
    T record{};
    if (!LoadRecord(id, Registry::ClassOf<T>(), &record, why, damaged)) return std::nullopt;
    return record;
  }

  static bool Exists(std::string_view id);
  // A missing file is no failure.
  static bool Delete(std::string_view id);
  // Both replace the target; the source must be a sound save file, else nothing changes.
  static bool Copy(std::string_view from, std::string_view to);
  static bool Move(std::string_view from, std::string_view to);
  // Renames the identifier's file (or whatever else stands at its place, a folder too) to "<id>.save.damaged"
  // (or, when a file of that name is kept already,
  // "<id>.save.damaged-2", -3, ...), whatever it holds: a save that cannot be loaded is kept for the
  // player, and the identifier counts as missing, so the next save does not write over it. The new
  // name goes into `aside`. A missing file is no failure (and leaves `aside` empty).
  static bool SetAside(std::string_view id, std::filesystem::path* aside = nullptr);

  static bool IsValidId(std::string_view id);
  static std::filesystem::path Directory();
  // The identifier's file; empty for an identifier that is not valid.
  static std::filesystem::path FileOf(std::string_view id);
  // For tests: the next write stops half way and fails.
  static void FailNextWrite();

  static bool SaveRecord(std::string_view id, const ClassInfo& type, const void* record);
  static bool LoadRecord(std::string_view id, const ClassInfo& type, void* record, std::string* why = nullptr,
                         bool* damaged = nullptr);
};

}  // namespace vg::saves
