#include "platform/core/SystemLanguage.h"

#include <array>
#include <utility>

namespace vg {
namespace {

constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

// ISO 639-1 codes, with the withdrawn ones (iw, in) some systems still write.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Chinese is split by script: the territory (or a script modifier) tells simplified from traditional.
SystemLanguage ChineseOf(std::string_view rest) {
  for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
    if (rest.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
  }
  for (std::string_view simplified : {"CN", "SG", "Hans"}) {
    if (rest.find(simplified) != std::string_view::npos) return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or language-territory as some systems write it
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view code = locale.substr(0, end);
  const std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end);
  for (const auto& [name, language] : kCodes) {
    if (!EqualsIgnoringCase(code, name)) continue;
    return language == SystemLanguage::Chinese ? ChineseOf(rest) : language;
  }
  return SystemLanguage::English;
}

}  // namespace vg
