#pragma once

#include <string_view>

namespace vg {

// The game's eleven languages by the column names of the localization table.
struct GameLanguages {
  static constexpr std::string_view langDefault = "English";
  static constexpr std::string_view langSpanish = "Spanish";
  static constexpr std::string_view langPortuguese = "Portuguese";
  static constexpr std::string_view langGerman = "German";
  static constexpr std::string_view langRussian = "Russian";
  static constexpr std::string_view langHungarian = "Hungarian";
  static constexpr std::string_view langKorean = "Korean";
  static constexpr std::string_view langChinese = "Chinese";
  static constexpr std::string_view langFrench = "French";
  static constexpr std::string_view langJapanese = "Japanese";
  static constexpr std::string_view langItalian = "Italian";
};

}  // namespace vg
