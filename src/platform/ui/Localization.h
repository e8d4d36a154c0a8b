#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/LanguagePreference.h"

namespace vg {
class Registry;
}

namespace vg::ui {

// The content's table, a text asset (see LocalizationTable for its form).
inline constexpr std::string_view kLocalizationAssetPath = "Localization";

// The interface texts by key in the selected language. The table is read from the content on first use;
// the language starts as the stored preference when the table knows it, else the table's first one.
class Localization {
 public:
  // The key's text; a missing key gives the key itself and is warned about once.
  static std::string Get(std::string_view key);
  static bool Exists(std::string_view key);

  static const std::string& language();
  // Selects a language of the table and stores its name under the language preference, on every call:
  // choosing the current language again switches nothing but stores it anew (the preference may have
  // been erased since). A name the table does not have is logged and changes nothing.
  static void SetLanguage(std::string_view language);
  static const std::vector<std::string>& knownLanguages();
  // Raised after the language changed (localized labels refresh on it).
  static Event<>& onLocalize();

  // Replaces the table with the text's (for content other than the bundled table).
  static bool LoadCsv(std::string_view text, std::string_view source);

  static void Register(Registry& registry);  // its reset for each new engine
};

}  // namespace vg::ui
