#include "platform/core/PlayerPrefs.h"

#include <bit>
#include <cstdint>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/PrefsFile.h"
#include "platform/core/Quoted.h"
#include "platform/core/Registry.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

struct PrefsState {
  bool open = false;
  std::filesystem::path file;
  // False when an unreadable file is still in place: writing would destroy it.
  bool writable = true;
  PrefMap values;
  bool unsaved = false;          // the file does not hold the values yet
  bool changedSinceTry = false;  // a change since the last write attempt
  bool failureReported = false;
  std::string damage;                                // why the file could not be read, once
  std::set<std::string, std::less<>> wrongTypeKeys;  // read as another type, warned about once
};

PrefsState s_prefs;

// A damaged file goes to the first free "<name>.damaged[-n]", so an older damaged copy is kept too.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside) {
  for (int n = 1; n <= 100; ++n) {
    aside = file;
    aside += n == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", n);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(file, aside, ec);
    return !ec;
  }
  return false;
}

PrefsState& Prefs() {
  if (!s_prefs.open) PlayerPrefs::Open(Engine::current().dataDirectory());
  return s_prefs;
}

void Changed(PrefsState& prefs) {
  prefs.unsaved = true;
  prefs.changedSinceTry = true;
}

template <class V>
bool SameValue(const PrefValue& stored, const V& value) {
  const V* held = std::get_if<V>(&stored);
  if (held == nullptr) return false;
  if constexpr (std::is_same_v<V, float>) {
    return std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value);
  } else {
    return *held == value;
  }
}

template <class V>
void Store(std::string_view key, V value) {
  PrefsState& prefs = Prefs();
  const auto it = prefs.values.find(key);
  if (it == prefs.values.end()) {
    prefs.values.emplace(std::string(key), std::move(value));
  } else if (SameValue(it->second, value)) {
    return;
  } else {
    it->second = std::move(value);
  }
  Changed(prefs);
}

const char* TypeName(const PrefValue& value) {
  return std::holds_alternative<int>(value)     ? "an int"
         : std::holds_alternative<float>(value) ? "a float"
                                                : "a string";
}

template <class V>
const V* Find(std::string_view key) {
  PrefsState& prefs = Prefs();
  const auto it = prefs.values.find(key);
  if (it == prefs.values.end()) return nullptr;
  const V* value = std::get_if<V>(&it->second);
  if (value == nullptr && !prefs.wrongTypeKeys.contains(key)) {
    prefs.wrongTypeKeys.emplace(key);
    Debug::LogWarning(fmt::format("PlayerPrefs: {} holds {}, not {}; the default is read instead",
                                  Quoted(key), TypeName(it->second), TypeName(PrefValue(V{}))));
  }
  return value;
}

void ReportDamage(std::string message) {
  Debug::LogError(message);
  s_prefs.damage = std::move(message);
}

bool Write(PrefsState& prefs) {
  prefs.changedSinceTry = false;
  if (!prefs.writable) return false;
  std::string error;
  if (!AtomicFile::Write(prefs.file, PrefsFile::Serialize(prefs.values), error)) {
    if (!prefs.failureReported) {
      Debug::LogError(fmt::format("PlayerPrefs: cannot write {}: {}", prefs.file.string(), error));
      prefs.failureReported = true;
    }
    return false;
  }
  prefs.unsaved = false;
  prefs.failureReported = false;
  return true;
}

}  // namespace

std::filesystem::path PlayerPrefs::FilePath(const std::filesystem::path& dataDirectory) {
  return dataDirectory / "preferences.json";
}

void PlayerPrefs::Open(const std::filesystem::path& dataDirectory) {
  Registry::Instance().AddStaticReset("PlayerPrefs", [] { s_prefs = PrefsState{}; });
  s_prefs = PrefsState{};
  s_prefs.open = true;
  s_prefs.file = FilePath(dataDirectory);
  std::string bytes;
  std::string error;
  switch (AtomicFile::Read(s_prefs.file, bytes, error, FileLimits::kPreferences)) {
    case FileRead::Missing:
      return;
    case FileRead::Unfit:
    case FileRead::Failed:
      s_prefs.writable = false;
      ReportDamage(
          fmt::format("PlayerPrefs: {}; the preferences start empty and are not written over it", error));
      return;
    case FileRead::Ok:
      break;
  }
  if (PrefsFile::Parse(bytes, s_prefs.values, error)) return;
  std::filesystem::path aside;
  if (MoveAside(s_prefs.file, aside)) {
    ReportDamage(
        fmt::format("PlayerPrefs: {} is damaged ({}); it was kept as {} and the preferences start empty",
                    s_prefs.file.string(), error, aside.string()));
  } else {
    s_prefs.writable = false;
    ReportDamage(fmt::format(
        "PlayerPrefs: {} is damaged ({}) and cannot be moved aside; the preferences start empty and are not "
        "written over it",
        s_prefs.file.string(), error));
  }
}

const std::string& PlayerPrefs::damageReport() { return s_prefs.damage; }

void PlayerPrefs::WriteIfChanged() {
  if (s_prefs.changedSinceTry) Write(s_prefs);
}

bool PlayerPrefs::Save() {
  PrefsState& prefs = Prefs();
  return !prefs.unsaved || Write(prefs);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Prefs().values.contains(key); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool PlayerPrefs::CopyKey(std::string_view from, std::string_view to) {
  PrefsState& prefs = Prefs();
  const auto it = prefs.values.find(from);
  if (it == prefs.values.end()) return false;
  std::visit([to](const auto& value) { Store(to, value); }, PrefValue(it->second));
  return true;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& prefs = Prefs();
  const auto it = prefs.values.find(key);
  if (it == prefs.values.end()) return;
  prefs.values.erase(it);
  Changed(prefs);
}

void PlayerPrefs::DeleteAll() {
  PrefsState& prefs = Prefs();
  if (prefs.values.empty()) return;
  prefs.values.clear();
  Changed(prefs);
}

}  // namespace vg
