#include "platform/saves/SaveGame.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/RunTrace.h"
#include "platform/core/TextFile.h"
#include "platform/saves/SaveFile.h"

namespace vg::saves {
namespace {

bool Refuse(std::string_view operation, std::string_view id, std::string_view why) {
  Debug::LogError(fmt::format("SaveGame.{}(\"{}\"): {}", operation, id, why));
  return false;
}

// Checks the identifier and gives its file.
bool PathOf(std::string_view operation, std::string_view id, std::filesystem::path& path) {
  if (!SaveGame::IsValidId(id)) {
    return Refuse(
        operation, id,
        fmt::format("not a save identifier (1 to {} letters, digits, '-' or '_')", SaveGame::kLongestId));
  }
  path = SaveGame::Directory() / (std::string(id) + ".save");
  return true;
}

// The file's bytes; a missing file is an error for Copy and Move, a warning for Load. `unfit` says
// whether a failure lies in the file itself (not a regular file, too large) rather than in the read.
bool ReadFile(std::string_view operation, std::string_view id, const std::filesystem::path& path,
              std::string& bytes, LogLevel missing, std::string* why = nullptr, bool* unfit = nullptr) {
  std::string error;
  switch (AtomicFile::Read(path, bytes, error, FileLimits::kSaveFile)) {
    case FileRead::Missing:
      if (why != nullptr) *why = "there is no such save";
      Debug::Write(missing, fmt::format("SaveGame.{}(\"{}\"): there is no such save", operation, id));
      return false;
    case FileRead::Unfit:
      if (unfit != nullptr) *unfit = true;
      if (why != nullptr) *why = error;
      return Refuse(operation, id, error);
    case FileRead::Failed:
      if (why != nullptr) *why = error;
      return Refuse(operation, id, error);
    case FileRead::Ok:
      break;
  }
  return true;
}

// The bytes of a sound save file, whatever record it holds.
bool ReadSound(std::string_view operation, std::string_view id, const std::filesystem::path& path,
               std::string& bytes) {
  if (!ReadFile(operation, id, path, bytes, LogLevel::Error)) return false;
  std::string_view payload;
  std::string error;
  if (!SaveFile::Open(bytes, {}, payload, error))
    return Refuse(operation, id, "the save is damaged: " + error);
  return true;
}

// The common start of Copy and Move: both identifiers sound, and the source a sound save file.
bool ReadSource(std::string_view operation, std::string_view from, std::string_view to,
                std::filesystem::path& source, std::filesystem::path& target, std::string& bytes) {
  return PathOf(operation, from, source) && PathOf(operation, to, target) &&
         ReadSound(operation, from, source, bytes);
}

}  // namespace

bool SaveGame::IsValidId(std::string_view id) {
  if (id.empty() || id.size() > kLongestId) return false;
  for (const char c : id) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != '_') return false;
  }
  return true;
}

std::filesystem::path SaveGame::Directory() { return Engine::current().dataDirectory() / "saves"; }

void SaveGame::FailNextWrite() { AtomicFile::FailNextWrite(); }

bool SaveGame::SaveRecord(std::string_view id, const ClassInfo& type, const void* record) {
  std::filesystem::path path;
  if (!PathOf("Save", id, path)) return false;
  std::string bytes;
  try {
    bytes = SaveFile::Encode(type, record);
  } catch (const std::exception& e) {
    return Refuse("Save", id, e.what());
  }
  std::string error;
  if (!AtomicFile::Write(path, bytes, error)) return Refuse("Save", id, error);
  RunTrace::Note("save", id);
  return true;
}

bool SaveGame::LoadRecord(std::string_view id, const ClassInfo& type, void* record, std::string* why,
                          bool* damaged) {
  std::string ignored;
  std::string& reason = why != nullptr ? *why : ignored;
  bool ignoredDamage = false;
  bool& damage = damaged != nullptr ? *damaged : ignoredDamage;
  damage = false;
  std::filesystem::path path;
  if (!PathOf("Load", id, path)) {
    reason = "not a save identifier";
    return false;
  }
  std::string bytes;
  if (!ReadFile("Load", id, path, bytes, LogLevel::Warning, &reason, &damage)) return false;
  std::string error;
  if (!SaveFile::Decode(bytes, type, record, error)) {
    damage = true;
    reason = "the save is damaged: " + error;
    return Refuse("Load", id, reason);
  }
  return true;
}

bool SaveGame::Exists(std::string_view id) {
  std::filesystem::path path;
  if (!PathOf("Exists", id, path)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool SaveGame::Delete(std::string_view id) {
  std::filesystem::path path;
  if (!PathOf("Delete", id, path)) return false;
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec || Refuse("Delete", id, ec.message());
}

bool SaveGame::Copy(std::string_view from, std::string_view to) {
  std::filesystem::path source;
  std::filesystem::path target;
  std::string bytes;
  if (!ReadSource("Copy", from, to, source, target, bytes)) return false;
  if (source == target) return true;
  std::string error;
  return AtomicFile::Write(target, bytes, error) || Refuse("Copy", to, error);
}

bool SaveGame::Move(std::string_view from, std::string_view to) {
  std::filesystem::path source;
  std::filesystem::path target;
  std::string bytes;
  if (!ReadSource("Move", from, to, source, target, bytes)) return false;
  if (source == target) return true;
  std::error_code ec;
  std::filesystem::rename(source, target, ec);
  return !ec || Refuse("Move", to, ec.message());
}

std::filesystem::path SaveGame::FileOf(std::string_view id) {
  return IsValidId(id) ? Directory() / (std::string(id) + ".save") : std::filesystem::path();
}

bool SaveGame::SetAside(std::string_view id, std::filesystem::path* aside) {
  if (aside != nullptr) aside->clear();
  std::filesystem::path path;
  if (!PathOf("SetAside", id, path)) return false;
  std::error_code ec;
  // Whatever stands there (a folder too) goes aside; only nothing at all is nothing to do.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
  // A copy kept before may be the only one of some progress: it is never replaced.
  std::filesystem::path target = path;
  target += ".damaged";
  for (int n = 2; std::filesystem::exists(target, ec) || ec; ++n) {
    if (ec) return Refuse("SetAside", id, ec.message());
    target = path;
    target += fmt::format(".damaged-{}", n);
  }
  std::filesystem::rename(path, target, ec);
  if (ec) return Refuse("SetAside", id, ec.message());
  if (aside != nullptr) *aside = target;
  return true;
}

}  // namespace vg::saves
