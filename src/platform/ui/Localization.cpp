#include "platform/ui/Localization.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Quoted.h"
#include "platform/core/Registry.h"
#include "platform/core/Resources.h"
#include "platform/core/TextAsset.h"
#include "platform/ui/LocalizationTable.h"

namespace vg::ui {
namespace {

struct State {
  LocalizationTable table;
  bool loaded = false;
  int languageIndex = -1;
  std::string language;
  std::vector<std::string> warnedKeys;
  Event<> localized{"Localization.onLocalize"};

  void Reset() {
    table = LocalizationTable{};
    loaded = false;
    languageIndex = -1;
    language.clear();
    warnedKeys.clear();
    localized.Clear();
  }
};

State& S() {
  static State state;
  return state;
}

void SelectStartLanguage() {
  State& s = S();
  const std::string stored = PlayerPrefs::GetString(kLanguagePreferenceKey);
  s.languageIndex = s.table.LanguageIndex(stored);
  if (s.languageIndex < 0 && !s.table.languages().empty()) s.languageIndex = 0;
  s.language =
      s.languageIndex >= 0 ? s.table.languages()[static_cast<std::size_t>(s.languageIndex)] : std::string();
}

State& Loaded() {
  State& s = S();
  if (s.loaded) return s;
  s.loaded = true;
  const Ref<TextAsset> asset = Resources::Load<TextAsset>(kLocalizationAssetPath);
  if (!asset) {
    Debug::LogWarning(
        fmt::format("Localization: the content has no text asset '{}'", kLocalizationAssetPath));
  } else {
    s.table.Parse(asset->text(), kLocalizationAssetPath);
  }
  SelectStartLanguage();
  return s;
}

}  // namespace

std::string Localization::Get(std::string_view key) {
  State& s = Loaded();
  if (const std::string* text = s.table.Find(key, s.languageIndex)) return *text;
  if (std::find(s.warnedKeys.begin(), s.warnedKeys.end(), key) == s.warnedKeys.end()) {
    s.warnedKeys.emplace_back(key);
    Debug::LogWarning(fmt::format("Localization: no text for key {}", Quoted(key)));
  }
  return std::string(key);
}

bool Localization::Exists(std::string_view key) {
  State& s = Loaded();
  return s.table.Find(key, s.languageIndex) != nullptr;
}

const std::string& Localization::language() { return Loaded().language; }

void Localization::SetLanguage(std::string_view language) {
  State& s = Loaded();
  const int index = s.table.LanguageIndex(language);
  if (index < 0) {
    Debug::LogWarning(fmt::format("Localization: no language {} in the table; it stays {}", Quoted(language),
                                  s.language.empty() ? "unset" : Quoted(s.language)));
    return;
  }
  const bool switches = language != s.language;
  s.languageIndex = index;
  s.language = std::string(language);
  PlayerPrefs::SetString(kLanguagePreferenceKey, s.language);
  if (switches) s.localized.Raise();
}

const std::vector<std::string>& Localization::knownLanguages() { return Loaded().table.languages(); }

Event<>& Localization::onLocalize() { return S().localized; }

bool Localization::LoadCsv(std::string_view text, std::string_view source) {
  State& s = S();
  s.table = LocalizationTable{};
  s.loaded = true;
  s.warnedKeys.clear();
  const bool clean = s.table.Parse(text, source);
  const std::string previous = s.language;
  SelectStartLanguage();
  if (s.table.LanguageIndex(previous) >= 0) {
    s.languageIndex = s.table.LanguageIndex(previous);
    s.language = previous;
  }
  s.localized.Raise();
  return clean;
}

void Localization::Register(Registry& registry) {
  registry.AddStaticReset("Localization", [] { S().Reset(); });
}

}  // namespace vg::ui
