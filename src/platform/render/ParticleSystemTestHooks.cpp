#include "platform/render/ParticleSystemTestHooks.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/render/ParticleSystem.h"

namespace vg {
namespace {

void Deliver(GameObject& receiver, const Ref<GameObject>& about) {
  if (!receiver.activeInHierarchy()) return;
  std::vector<Ref<MonoBehaviour>> scripts;
  for (Component* component : receiver.components()) {
    auto* script = dynamic_cast<MonoBehaviour*>(component);
    if (script != nullptr && script->classInfo()->Has(kOnParticleCollision)) scripts.emplace_back(script);
  }
  Engine& engine = Engine::current();
  for (const Ref<MonoBehaviour>& entry : scripts) {
    MonoBehaviour* script = entry.get();
    if (script == nullptr || !receiver.activeInHierarchy() || !about) continue;
    if (!engine.EnsureStarted(*script) || !about) continue;
    Guarded(script, "OnParticleCollision", [&] { script->OnParticleCollision(*about); });
  }
}

}  // namespace

void ParticleSystemTestHooks::InjectParticleCollision(const Ref<ParticleSystem>& system,
                                                      const Ref<GameObject>& other) {
  if (!system || !other) return;
  const Ref<GameObject> self(&system->gameObject());
  Deliver(*self, other);
  if (other && self && other != self) Deliver(*other, self);
}

}  // namespace vg
