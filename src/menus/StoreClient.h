#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Core.h"

namespace vg {

// The game's link to the store: starts the client, shows the user and version on the title screen,
// passes achievements on and shuts the client down at quit.
class StoreClient : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<StoreClient>& c);
  void Awake() override;

  static inline Ref<StoreClient> instance;

  // The game's store application id (a build setting).
  unsigned applicationId = 0;
};

}  // namespace vg
