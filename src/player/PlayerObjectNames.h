#pragma once

#include <string_view>

namespace vg::PlayerObjectNames {

// The object whose children are the player's equipment objects; the player finds it by this name.
inline constexpr std::string_view kEquipmentHolder = "EquipmentHolder";

}  // namespace vg::PlayerObjectNames
