#include "player/LayerImpactReaction.h"

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/AudioManager.h"
#include "services/ClipList.h"
#include "services/GameTags.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

// The layers it counts: the default one, the player, the ground and the player's protective object.
constexpr int kDefaultLayer = 0;
constexpr int kPlayerLayer = 8;
constexpr int kGroundLayer = 12;
constexpr int kShieldLayer = 17;
constexpr int kTrapClip = 4;

bool Counts(int layer) {
  return layer == kDefaultLayer || layer == kPlayerLayer || layer == kGroundLayer || layer == kShieldLayer;
}

}  // namespace

void LayerImpactReaction::Reflect(ClassBuilder<LayerImpactReaction>& c) {
  c.Field("effectPrefab", &LayerImpactReaction::effectPrefab);
  c.Field("impactClip", &LayerImpactReaction::impactClip);
}

void LayerImpactReaction::OnTriggerEnter(Collider& other) {
  const int layer = other.gameObject().layer();
  if (!Counts(layer)) return;
  AudioManager& audio = *AudioManager::instance;
  if (effectPrefab) Object::Instantiate(effectPrefab, transform().position(), Quaternion::identity());
  audio.PlaySfx(impactClip);
  // Outside a fight only what tells the boss is left out.
  Boss* boss = Boss::instance.get();
  if (boss && other.CompareTag(kPlayerTag)) boss->OnPlayerContact();
  if (layer == kShieldLayer) {
    PlayerEquipment::instance->AddEnergy(-kShieldEnergyCost);
    if (boss) boss->OnPlayerContact();
    PlayerController& player = *PlayerController::instance;
    player.ApplyHit(1.0f, player.HitReactionState(Ref<Transform>(&other.transform())));
  }
  if (other.gameObject().name() == kTrapName) SpringTrap(boss, other.transform().position().x);
  gameObject().SetActive(false);
}

void LayerImpactReaction::SpringTrap(Boss* boss, float trapX) {
  if (boss) {
    if (const Ref<SoundSet> sounds = boss->GetComponent<SoundSet>())
      AudioManager::instance->PlaySfx(ClipAt(sounds->clipList, kTrapClip));
    // The side the trap sprang on shows it: the left animator for x below 0.
    if (const Ref<ArenaObjectSetup> props = boss->GetComponent<ArenaObjectSetup>())
      At(props->sideAnimators, trapX < 0.0f ? 0 : 1)->Play(kTrapName, 0, 0.0f);
  }
  const PlayerStatus& status = *PlayerStatus::instance;
  if (status.health > 0.0f && status.canTakeDamage) PlayerController::instance->SetFrozen(true);
  if (boss && boss->mode == Boss::kModeWaiting) boss->BeginEncounter();
}

}  // namespace vg
