// The HUD's language: chosen when a scene starts (the stored choice, else the system's language), chosen
// again in the language popup, and the fonts and sizes of the localized labels that go with it.

#include <algorithm>
#include <array>

#include "menus/GameLanguages.h"
#include "menus/StoreClient.h"
#include "platform/core/Application.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "platform/core/SystemLanguage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPopupList.h"
#include "services/HudMenuManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

struct GameLanguage {
  std::string_view name;  // as the localization table names it
  std::array<SystemLanguage, 2> systemLanguages;
  int font;       // in languageFonts, for labels without the title tag
  int titleFont;  // in languageFonts, for the title labels
  int titleSize;
  int size;  // of labels without the fixed-size tag
};

constexpr SystemLanguage kNone = SystemLanguage::Unknown;

// English first: every system language not listed, Chinese Traditional too, picks it.
constexpr std::array<GameLanguage, 11> kLanguages{{
    {GameLanguages::langDefault, {SystemLanguage::English, kNone}, 1, 0, 60, 32},
    {GameLanguages::langSpanish, {SystemLanguage::Spanish, kNone}, 2, 2, 50, 32},
    {GameLanguages::langPortuguese, {SystemLanguage::Portuguese, kNone}, 2, 2, 50, 32},
    {GameLanguages::langHungarian, {SystemLanguage::Hungarian, kNone}, 4, 4, 50, 32},
    {GameLanguages::langRussian, {SystemLanguage::Russian, kNone}, 3, 3, 50, 32},
    {GameLanguages::langKorean, {SystemLanguage::Korean, kNone}, 5, 5, 50, 32},
    {GameLanguages::langChinese, {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified}, 6, 6, 50, 32},
    {GameLanguages::langGerman, {SystemLanguage::German, kNone}, 2, 2, 50, 32},
    {GameLanguages::langFrench, {SystemLanguage::French, kNone}, 7, 7, 50, 32},
    {GameLanguages::langJapanese, {SystemLanguage::Japanese, kNone}, 8, 8, 40, 24},
    {GameLanguages::langItalian, {SystemLanguage::Italian, kNone}, 9, 9, 50, 32},
}};

const GameLanguage* FindLanguage(std::string_view name) {
  for (const GameLanguage& language : kLanguages) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

// The language chosen for the engine's system language.
std::string_view LanguageForSystem(SystemLanguage systemLanguage) {
  for (const GameLanguage& language : kLanguages) {
    if (std::ranges::find(language.systemLanguages, systemLanguage) != language.systemLanguages.end())
      return language.name;
  }
  return GameLanguages::langDefault;
}

}  // namespace

void HudMenuManager::ChooseLanguage() {
  const std::string language = SaveManager::HasPref(PreferenceKeys::kLanguage)
                                   ? SaveManager::GetPrefString(PreferenceKeys::kLanguage)
                                   : std::string(LanguageForSystem(Application::systemLanguage()));
  const std::vector<std::string>& known = ui::Localization::knownLanguages();
  if (std::ranges::find(known, language) != known.end()) {
    ui::Localization::SetLanguage(language);
  } else if (!missingLanguageNoted) {
    // The table's current language stays, with its fonts; saying so at every scene start tells nothing new.
    missingLanguageNoted = true;
    Debug::LogWarning(fmt::format("HudMenuManager: the texts have no language {}; they stay {}",
                                  Quoted(language), Quoted(ui::Localization::language())),
                      this);
  }
  ApplyLanguageFonts(ui::Localization::language());
}

void HudMenuManager::ApplyLanguageFonts(std::string_view language) {
  const GameLanguage* entry = FindLanguage(language);
  // Only the sizes of a language outside the table change, as for the languages other than English.
  const GameLanguage& sizes = entry != nullptr ? *entry : kLanguages[1];
  for (const Ref<ui::UILabel>& label : localizedLabels) {
    const bool title = label->gameObject().CompareTag(kTitleMenuState);
    const bool fixedSize = label->gameObject().CompareTag(kFixedSizeTag);
    if (title) {
      label->SetFontSize(sizes.titleSize);
    } else if (!fixedSize) {
      label->SetFontSize(sizes.size);
    }
    if (entry != nullptr) label->SetBitmapFont(At(languageFonts, title ? entry->titleFont : entry->font));
  }
  if (const Ref<StoreClient>& store = StoreClient::instance) store->UpdateTitleLabels();
}

void HudMenuManager::OnLanguageSelected() {
  ui::Localization::SetLanguage(languagePopup->data());
  ApplyLanguageFonts(ui::Localization::language());
}

}  // namespace vg
