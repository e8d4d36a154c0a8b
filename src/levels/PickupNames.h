#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vg::PickupNames {

// The object names of the collectible pickups, pickup names 1 to 10: the same ten in every side stage.
// The hub's four pickups of a stage carry names 2 to 5.
inline constexpr std::array<std::string_view, 10> kNames = {"Pickup01", "Pickup02", "Pickup03", "Pickup04",
                                                            "Pickup05", "Pickup06", "Pickup07", "Pickup08",
                                                            "Pickup09", "Pickup10"};

// Pickup name n (1 to 10).
constexpr std::string_view Name(int n) { return kNames.at(static_cast<std::size_t>(n - 1)); }

// The number n of a pickup name; none for any other name.
constexpr std::optional<int> Number(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

// The hub's pickup k (0 to 3) of a stage is pickup name k + kFirstHubName.
inline constexpr int kFirstHubName = 2;
inline constexpr int kHubPickupsPerStage = 4;

// The hub slot k (0 to 3) of a pickup name; none for a name that is none of the hub's four.
constexpr std::optional<int> HubSlot(std::string_view name) {
  const std::optional<int> n = Number(name);
  if (!n || *n < kFirstHubName || *n >= kFirstHubName + kHubPickupsPerStage) return std::nullopt;
  return *n - kFirstHubName;
}

}  // namespace vg::PickupNames
