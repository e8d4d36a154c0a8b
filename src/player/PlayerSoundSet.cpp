#include "player/PlayerSoundSet.h"

#include <array>

namespace vg {

namespace {

constexpr std::array<ClipList PlayerSoundSet::*, PlayerSoundSet::kSlotCount> kSlots = {
    &PlayerSoundSet::jumpClips,         &PlayerSoundSet::attackExtraClips, &PlayerSoundSet::attackClips,
    &PlayerSoundSet::actionClips,       &PlayerSoundSet::cutsceneClipsA,   &PlayerSoundSet::cutsceneClipsB,
    &PlayerSoundSet::eventClips,        &PlayerSoundSet::restoreClips,     &PlayerSoundSet::hurtClips,
    &PlayerSoundSet::deathClips,        &PlayerSoundSet::deathSceneClips,  &PlayerSoundSet::grabClip,
    &PlayerSoundSet::releaseClip,       &PlayerSoundSet::sequenceClip,     &PlayerSoundSet::impactClips,
    &PlayerSoundSet::wallSlideLoopClip, &PlayerSoundSet::hubActionClip,    &PlayerSoundSet::itemSelectClip0,
    &PlayerSoundSet::itemSelectClip1,   &PlayerSoundSet::itemSelectClip2,  &PlayerSoundSet::itemSelectClip3,
    &PlayerSoundSet::itemSelectClip4,   &PlayerSoundSet::itemUseClip,      &PlayerSoundSet::eventClip,
    &PlayerSoundSet::itemLoopClip,      &PlayerSoundSet::itemEffectClip,   &PlayerSoundSet::holdLoopClip,
    &PlayerSoundSet::enemyEventClip,    &PlayerSoundSet::eventClipB,       &PlayerSoundSet::itemReceivedClip,
    &PlayerSoundSet::rewardClip,        &PlayerSoundSet::pickupClip,       &PlayerSoundSet::objectClip,
    &PlayerSoundSet::arenaLoopClip};

}  // namespace

void PlayerSoundSet::Reflect(ClassBuilder<PlayerSoundSet>& c) {
  c.Field("jumpClips", &PlayerSoundSet::jumpClips);
  c.Field("attackExtraClips", &PlayerSoundSet::attackExtraClips);
  c.Field("attackClips", &PlayerSoundSet::attackClips);
  c.Field("actionClips", &PlayerSoundSet::actionClips);
  c.Field("cutsceneClipsA", &PlayerSoundSet::cutsceneClipsA);
  c.Field("cutsceneClipsB", &PlayerSoundSet::cutsceneClipsB);
  c.Field("eventClips", &PlayerSoundSet::eventClips);
  c.Field("restoreClips", &PlayerSoundSet::restoreClips);
  c.Field("hurtClips", &PlayerSoundSet::hurtClips);
  c.Field("deathClips", &PlayerSoundSet::deathClips);
  c.Field("deathSceneClips", &PlayerSoundSet::deathSceneClips);
  c.Field("grabClip", &PlayerSoundSet::grabClip);
  c.Field("releaseClip", &PlayerSoundSet::releaseClip);
  c.Field("sequenceClip", &PlayerSoundSet::sequenceClip);
  c.Field("impactClips", &PlayerSoundSet::impactClips);
  c.Field("wallSlideLoopClip", &PlayerSoundSet::wallSlideLoopClip);
  c.Field("hubActionClip", &PlayerSoundSet::hubActionClip);
  c.Field("itemSelectClip0", &PlayerSoundSet::itemSelectClip0);
  c.Field("itemSelectClip1", &PlayerSoundSet::itemSelectClip1);
  c.Field("itemSelectClip2", &PlayerSoundSet::itemSelectClip2);
  c.Field("itemSelectClip3", &PlayerSoundSet::itemSelectClip3);
  c.Field("itemSelectClip4", &PlayerSoundSet::itemSelectClip4);
  c.Field("itemUseClip", &PlayerSoundSet::itemUseClip);
  c.Field("eventClip", &PlayerSoundSet::eventClip);
  c.Field("itemLoopClip", &PlayerSoundSet::itemLoopClip);
  c.Field("itemEffectClip", &PlayerSoundSet::itemEffectClip);
  c.Field("holdLoopClip", &PlayerSoundSet::holdLoopClip);
  c.Field("enemyEventClip", &PlayerSoundSet::enemyEventClip);
  c.Field("eventClipB", &PlayerSoundSet::eventClipB);
  c.Field("itemReceivedClip", &PlayerSoundSet::itemReceivedClip);
  c.Field("rewardClip", &PlayerSoundSet::rewardClip);
  c.Field("pickupClip", &PlayerSoundSet::pickupClip);
  c.Field("objectClip", &PlayerSoundSet::objectClip);
  c.Field("arenaLoopClip", &PlayerSoundSet::arenaLoopClip);
}

const ClipList& PlayerSoundSet::Slot(int number) const { return SlotByNumber(*this, kSlots, number); }

}  // namespace vg
