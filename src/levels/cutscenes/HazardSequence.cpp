#include "levels/cutscenes/HazardSequence.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace vg {

namespace {

const Color kTransparentWhite(1.0f, 1.0f, 1.0f, 0.0f);

}  // namespace

void HazardSequence::Reflect(ClassBuilder<HazardSequence>& c) {
  c.Field("cachedTransform", &HazardSequence::cachedTransform);
  c.Field("holder", &HazardSequence::holder);
  c.Field("spawnPrefab", &HazardSequence::spawnPrefab);
  c.Method("Restart", &HazardSequence::Restart);
  c.Coroutine(kPickupStartName, &HazardSequence::Bob);
}

void HazardSequence::Start() {
  cachedTransform = Ref<Transform>(&transform());
  // The stages' plain health pickups have no visible child: they are never placed to blink.
  if (transform().childCount() == 0) return;
  VisibleMaterial()->SetColor(Color::white());
}

void HazardSequence::Restart() {
  StopAllCoroutines();
  if (spawnPrefab) Object::Instantiate(spawnPrefab, transform().position(), Quaternion::identity());
  RunTrace::Note("pickup", fmt::format("{} touched: back in its holder", gameObject().name()));
  ReturnToHolder();
}

Coroutine HazardSequence::Bob() {
  Transform& self = transform();
  const Vector3 low = self.position() + Vector3(0.0f, 0.25f, 0.0f);
  const Vector3 high = self.position() + Vector3(0.0f, 1.0f, 0.0f);
  RunTrace::Note("pickup", fmt::format("{} bobs up at x {}", gameObject().name(), low.x));
  for (float t = 0.0f; t < 1.0f; t += Time::deltaTime()) {
    self.SetPosition(Vector3::Lerp(low, high, t));
    co_await NextFrame{};
  }
  self.SetPosition(high);
  for (float t = 0.0f; t < 2.0f; t += Time::deltaTime()) {
    self.SetPosition(Vector3::Lerp(high, low, t * 0.5f));
    co_await NextFrame{};
  }
  self.SetPosition(low);
  StartCoroutine(BlinkOut());
}

Coroutine HazardSequence::BlinkOut() {
  const Ref<Material> material = VisibleMaterial();
  co_await WaitForSeconds{kRestSeconds};
  RunTrace::Note("pickup", fmt::format("{} blinks out", gameObject().name()));
  for (int half = 1; half <= kHalfBlinks; ++half) {
    const bool fading = half % 2 == 1;
    const Color from = fading ? Color::white() : kTransparentWhite;
    const Color to = fading ? kTransparentWhite : Color::white();
    const bool slow = half <= kSlowHalfBlinks;
    const float rate = slow ? 2.0f : 4.0f;
    const float limit = slow ? 0.5f : 0.25f;
    for (float p = 0.0f; p < limit; p += Time::deltaTime() * rate) {
      material->SetColor(Color::Lerp(from, to, p));
      co_await NextFrame{};
    }
    material->SetColor(to);
  }
  material->SetColor(Color::clear());
  if (!gameObject().activeInHierarchy()) co_return;
  RunTrace::Note("pickup", fmt::format("{} is back in its holder", gameObject().name()));
  ReturnToHolder();
}

Ref<Material> HazardSequence::VisibleMaterial() const {
  return transform().GetChild(0)->GetComponent<Renderer>()->material();
}

void HazardSequence::ReturnToHolder() {
  transform().SetParent(holder);
  gameObject().SetActive(false);
}

}  // namespace vg
