#pragma once

#include <cstdint>
#include <string>

namespace vg::store {

// The store client's settings. The application id is the game's build setting, handed to
// SteamClient::Init by the game; the rest configures the headless backend.
struct StoreSettings {
  uint32_t applicationId = 0;  // 0: not configured, and no client starts
  bool available = true;       // whether a store client is reachable on this machine
  std::string userName = "Player";
};

}  // namespace vg::store
