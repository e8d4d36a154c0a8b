#include "world/ObjectResetter.h"

#include "levels/hub/LevelRoom.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "services/GameFlowManager.h"

namespace vg {
namespace {

// The layers whose collisions every reset switches off.
constexpr int kEnemyLayer = 9;
constexpr int kSpawnedLayer = 15;

}  // namespace

void ObjectResetter::Reflect(ClassBuilder<ObjectResetter>& c) {
  c.Field("room", &ObjectResetter::room);
  c.Field("spawning", &ObjectResetter::spawning);
  c.Method("ResetAll", &ObjectResetter::ResetAll);
  c.Method(kSpawnNext, &ObjectResetter::SpawnNext);
}

void ObjectResetter::ResetAll() {
  Physics::IgnoreLayerCollision(kEnemyLayer, kSpawnedLayer, true);
  const Ref<GameFlowManager>& flow = GameFlowManager::instance;
  if (!flow) return;
  const int own = flow->IndexOfRoom(transform().root().GetComponent<LevelRoom>());
  if (own >= 0) room = own;
  if (flow->currentRoom != room || spawning) return;
  InvokeRepeating(kSpawnNext, 0.0f, kSpawnInterval);
  spawning = true;
}

void ObjectResetter::SpawnNext() {
  const Ref<GameFlowManager>& flow = GameFlowManager::instance;
  if (!flow) return;
  if (flow->currentRoom != room) {
    spawning = false;
    CancelInvoke();
    return;
  }
  spawning = true;
}

}  // namespace vg
