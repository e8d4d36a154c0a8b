#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreSettings.h"

namespace vg::store {

// The backend behind SteamClient and Achievement: no network, only the settings' answers, and a record
// of every call in order ("Init(480)", "IsValid()", "Achievement(id).Trigger(true)", ...). A new engine
// starts it afresh with default settings, so configure it after the engine starts.
class HeadlessStore {
 public:
  static void Configure(StoreSettings settings);
  static const StoreSettings& settings();

  static const std::vector<std::string>& calls();
  static void ClearCalls();
  // Achievements unlocked in this run, in the order they first were.
  static const std::vector<std::string>& unlocked();
  static bool running();
  static uint32_t runningApplicationId();
  static int startCount();

  // For SteamClient and Achievement.
  static void Record(std::string call);
  static void Start(uint32_t applicationId);
  static void Stop();
  static bool Unlock(std::string_view achievement);  // false when it already was
  static bool IsUnlocked(std::string_view achievement);
};

}  // namespace vg::store
