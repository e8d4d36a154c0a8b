#include "menus/StoreClient.h"

namespace vg {

void StoreClient::Reflect(ClassBuilder<StoreClient>& c) {
  c.Field("applicationId", &StoreClient::applicationId);
  c.StaticReset([] { instance = {}; });
}

void StoreClient::Awake() {}

}  // namespace vg
