// The save manager's typed preferences: only listed keys, each value with the tag of its type.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/core/PlayerPrefs.h"
#include "services/AchievementIds.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

constexpr std::array<std::string_view, 4> kKinds{"an empty value", "an int", "a float", "a text"};
static_assert(std::variant_size_v<SaveManager::PrefValue> == kKinds.size());

constexpr std::array<std::string_view, 84> AllowedKeys() {
  static_assert(PreferenceKeys::kOptions.size() + kAchievementIds.size() == 84);
  std::array<std::string_view, 84> keys{};
  std::size_t i = 0;
  for (const std::string_view key : PreferenceKeys::kOptions) keys[i++] = key;
  for (const std::string_view key : kAchievementIds) keys[i++] = key;
  return keys;
}

bool Refuse(std::string_view key, const SaveManager::PrefValue& value, std::string_view typeTag) {
  Debug::LogWarning(fmt::format("SaveManager.SetPref(\"{}\"): {} cannot be stored with the type tag \"{}\"",
                                key, kKinds[value.index()], typeTag));
  return false;
}

}  // namespace

constinit const std::array<std::string_view, 84> SaveManager::allowedKeys = AllowedKeys();

bool SaveManager::IsAllowedKey(std::string_view key) {
  return std::find(allowedKeys.begin(), allowedKeys.end(), key) != allowedKeys.end();
}

bool SaveManager::SetPref(std::string_view key, const PrefValue& value, std::string_view typeTag) {
  if (typeTag == PreferenceKeys::kTextTag) {
    const std::string_view* text = std::get_if<std::string_view>(&value);
    if (text == nullptr && !std::holds_alternative<std::monostate>(value)) return Refuse(key, value, typeTag);
    if (!IsAllowedKey(key)) return false;
    PlayerPrefs::SetString(key, text != nullptr ? *text : std::string_view());
  } else if (typeTag == PreferenceKeys::kIntTag) {
    const int* number = std::get_if<int>(&value);
    if (number == nullptr) return Refuse(key, value, typeTag);
    if (!IsAllowedKey(key)) return false;
    PlayerPrefs::SetInt(key, *number);
  } else if (typeTag == PreferenceKeys::kFloatTag) {
    const float* number = std::get_if<float>(&value);
    if (number == nullptr) return Refuse(key, value, typeTag);
    if (!IsAllowedKey(key)) return false;
    PlayerPrefs::SetFloat(key, *number);
  } else {
    Debug::LogWarning(
        fmt::format("SaveManager.SetPref(\"{}\"): \"{}\" is no type tag; nothing is stored", key, typeTag));
    return false;
  }
  return true;
}

bool SaveManager::HasPref(std::string_view key) { return IsAllowedKey(key) && PlayerPrefs::HasKey(key); }

int SaveManager::GetPrefInt(std::string_view key) { return IsAllowedKey(key) ? PlayerPrefs::GetInt(key) : 0; }

float SaveManager::GetPrefFloat(std::string_view key) {
  return IsAllowedKey(key) ? PlayerPrefs::GetFloat(key) : 0.0f;
}

std::string SaveManager::GetPrefString(std::string_view key) {
  return IsAllowedKey(key) ? PlayerPrefs::GetString(key) : std::string();
}

}  // namespace vg
