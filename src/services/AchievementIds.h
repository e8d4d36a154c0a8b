#pragma once

#include <array>
#include <string_view>

namespace vg {

// The game's achievements in their fixed order (achievement n is element n - 1). Each text is at once
// the store's achievement name and the preference key under which an unlock is recorded.
inline constexpr std::array<std::string_view, 66> kAchievementIds{
    {"ACH_01", "ACH_02", "ACH_03", "ACH_04", "ACH_05", "ACH_06", "ACH_07", "ACH_08", "ACH_09", "ACH_10",
     "ACH_11", "ACH_12", "ACH_13", "ACH_14", "ACH_15", "ACH_16", "ACH_17", "ACH_18", "ACH_19", "ACH_20",
     "ACH_21", "ACH_22", "ACH_23", "ACH_24", "ACH_25", "ACH_26", "ACH_27", "ACH_28", "ACH_29", "ACH_30",
     "ACH_31", "ACH_32", "ACH_33", "ACH_34", "ACH_35", "ACH_36", "ACH_37", "ACH_38", "ACH_39", "ACH_40",
     "ACH_41", "ACH_42", "ACH_43", "ACH_44", "ACH_45", "ACH_46", "ACH_47", "ACH_48", "ACH_49", "ACH_50",
     "ACH_51", "ACH_52", "ACH_53", "ACH_54", "ACH_55", "ACH_56", "ACH_57", "ACH_58", "ACH_59", "ACH_60",
     "ACH_61", "ACH_62", "ACH_63", "ACH_64", "ACH_65", "ACH_66"}};

}  // namespace vg
