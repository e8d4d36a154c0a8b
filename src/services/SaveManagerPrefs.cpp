// The save manager's typed preferences: only listed keys, each value with the tag of its type.
#include <algorithm>

#include <fmt/format.h>

#include "platform/core/PlayerPrefs.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

std::string_view KindOf(const SaveManager::PrefValue& value) {
  constexpr std::array<std::string_view, 4> kKinds{"an empty value", "an int", "a float", "a text"};
  return kKinds[value.index()];
}

bool Refuse(std::string_view key, const SaveManager::PrefValue& value, std::string_view typeTag) {
  Debug::LogWarning(fmt::format("SaveManager.SetPref(\"{}\"): {} cannot be stored with the type tag \"{}\"",
                                key, KindOf(value), typeTag));
  return false;
}

}  // namespace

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
    return Refuse(key, value, typeTag);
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
