#include "services/PersistentSession.h"

#include "menus/StoreClient.h"
#include "platform/core/Core.h"

namespace vg {

void PersistentSession::Reflect(ClassBuilder<PersistentSession>& c) {
  c.Field("entryRoom", &PersistentSession::entryRoom);
  c.Field("entryType", &PersistentSession::entryType);
  c.Field("hubEntryRoom", &PersistentSession::hubEntryRoom);
  c.Field("loadMode", &PersistentSession::loadMode);
  c.Field("targetScene", &PersistentSession::targetScene);
  c.Field("inputMode", &PersistentSession::inputMode);
  c.Field("checkpointLoad", &PersistentSession::checkpointLoad);
  c.Field("splashDone", &PersistentSession::splashDone);
  c.Field("spawnPosition", &PersistentSession::spawnPosition);
  RegisterInstance(c);
}

void PersistentSession::Awake() {
  // A title scene loaded again brings a second copy; the first one keeps the state carried so far.
  if (instance) {
    if (instance.get() != this) Destroy(Ref<GameObject>(&gameObject()));
    return;
  }
  if (const Ref<StoreClient> store = GetComponent<StoreClient>()) {
    StoreClient::instance = store;
    store->StartClient();
  }
  DontDestroyOnLoad(Ref<GameObject>(&gameObject()));
  BecomeInstance();
}

}  // namespace vg
