#pragma once

#include <cstdint>
#include <string>

namespace vg::store {

// The store client (headless: HeadlessStore answers). Start it with the game's application id from
// its settings; a start while the client runs changes nothing.
class SteamClient {
 public:
  static void Init(uint32_t applicationId);
  static bool IsValid();
  // The signed-in user's name; empty while the client does not run.
  static std::string Name();
  static void Shutdown();
};

}  // namespace vg::store
