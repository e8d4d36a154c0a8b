#include "services/PersistentSession.h"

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
  c.StaticReset([] { instance = {}; });
}

void PersistentSession::Awake() {
  if (instance) {
    if (instance.get() != this) Destroy(Ref<GameObject>(&gameObject()));
    return;
  }
  DontDestroyOnLoad(Ref<GameObject>(&gameObject()));
  instance = Ref<PersistentSession>(this);
}

}  // namespace vg
