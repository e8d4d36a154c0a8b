#pragma once

#include <string_view>

namespace vg::ui {

// The preference under which the selected language's name is stored; the kit starts in it, and the
// game's preference list takes the same key.
inline constexpr std::string_view kLanguagePreferenceKey = "Language";

}  // namespace vg::ui
