#include "player/FloatingBubble.h"

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "services/SoundSet.h"

namespace vg {

void FloatingBubble::Reflect(ClassBuilder<FloatingBubble>& c) {
  c.Field("cachedTransform", &FloatingBubble::cachedTransform);
  c.Field("burstStarted", &FloatingBubble::burstStarted);
  c.Field("contents", &FloatingBubble::contents);
  c.Coroutine(kBurstRoutine, &FloatingBubble::BurstRoutine);
  c.Method("Pop", &FloatingBubble::Pop);
}

void FloatingBubble::Start() { cachedTransform = Ref<Transform>(&transform()); }

void FloatingBubble::Update() {
  const float dt = Time::deltaTime();
  if (cachedTransform->position().y < kBurstHeight) {
    cachedTransform->Translate(Vector3(0.0f, kRiseSpeed * dt, 0.0f));
    cachedTransform->SetLocalScale(cachedTransform->localScale() + Vector3::one() * (kSwellSpeed * dt));
    return;
  }
  if (burstStarted) return;
  burstStarted = true;
  StartCoroutine(kBurstRoutine);
}

// The boss's pop sound, and the object out where the bubble is, on its own in the scene.
void FloatingBubble::Release() {
  const Ref<SoundSet> sounds = Boss::instance->GetComponent<SoundSet>();
  AudioManager::instance->PlaySfx(ClipAt(sounds->clipList, kBurstClip));
  contents->transform().SetPosition(transform().position());
  contents->transform().SetParent({});
  contents->SetActive(true);
}

Coroutine FloatingBubble::BurstRoutine() {
  const Vector3 base = cachedTransform->localScale();
  const Vector3 swollen = base + Vector3::one() * kSwell;
  for (int half = 0; half < kHalfPulses; ++half) {
    const Vector3 from = half % 2 == 0 ? base : swollen;
    const Vector3 to = half % 2 == 0 ? swollen : base;
    for (float t = 0.0f; t < kHalfPulseSeconds; t += Time::deltaTime()) {
      cachedTransform->SetLocalScale(Vector3::Lerp(from, to, t / kHalfPulseSeconds));
      co_await NextFrame{};
    }
  }
  cachedTransform->SetLocalScale(base);
  PlayerController& player = *PlayerController::instance;
  if (PlayerActionLogic::instance->ActionsEnabled()) {
    const bool playerRight = player.transform().position().x > cachedTransform->position().x;
    player.pushDirection = Vector3(playerRight ? 1.0f : -1.0f, kPushLift, 0.0f);
    player.pushForce = kPushForce;
    player.pushActive = true;
    m_pushing = true;
    Release();
  }
  co_await WaitForSeconds{kBurstSeconds};
  m_pushing = false;
  player.pushActive = false;
  gameObject().SetActive(false);
}

void FloatingBubble::Pop() {
  Release();
  if (m_pushing) {
    m_pushing = false;
    PlayerController::instance->pushActive = false;
  }
  gameObject().SetActive(false);
}

}  // namespace vg
