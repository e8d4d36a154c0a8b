#include "player/PlayerSoundSet.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "services/AudioManager.h"

namespace vg {

namespace {

struct NamedSlot {
  std::string_view name;
  ClipList PlayerSoundSet::*member;
};

// The slots in their order: the scenes' field names and the numbers callers use.
constexpr NamedSlot kSlots[] = {
    {"jumpClips", &PlayerSoundSet::jumpClips},
    {"attackExtraClips", &PlayerSoundSet::attackExtraClips},
    {"attackClips", &PlayerSoundSet::attackClips},
    {"actionClips", &PlayerSoundSet::actionClips},
    {"cutsceneClipsA", &PlayerSoundSet::cutsceneClipsA},
    {"cutsceneClipsB", &PlayerSoundSet::cutsceneClipsB},
    {"eventClips", &PlayerSoundSet::eventClips},
    {"restoreClips", &PlayerSoundSet::restoreClips},
    {"hurtClips", &PlayerSoundSet::hurtClips},
    {"deathClips", &PlayerSoundSet::deathClips},
    {"deathSceneClips", &PlayerSoundSet::deathSceneClips},
    {"grabClip", &PlayerSoundSet::grabClip},
    {"releaseClip", &PlayerSoundSet::releaseClip},
    {"sequenceClip", &PlayerSoundSet::sequenceClip},
    {"impactClips", &PlayerSoundSet::impactClips},
    {"wallSlideLoopClip", &PlayerSoundSet::wallSlideLoopClip},
    {"hubActionClip", &PlayerSoundSet::hubActionClip},
    {"itemSelectClip0", &PlayerSoundSet::itemSelectClip0},
    {"itemSelectClip1", &PlayerSoundSet::itemSelectClip1},
    {"itemSelectClip2", &PlayerSoundSet::itemSelectClip2},
    {"itemSelectClip3", &PlayerSoundSet::itemSelectClip3},
    {"itemSelectClip4", &PlayerSoundSet::itemSelectClip4},
    {"itemUseClip", &PlayerSoundSet::itemUseClip},
    {"eventClip", &PlayerSoundSet::eventClip},
    {"itemLoopClip", &PlayerSoundSet::itemLoopClip},
    {"itemEffectClip", &PlayerSoundSet::itemEffectClip},
    {"holdLoopClip", &PlayerSoundSet::holdLoopClip},
    {"enemyEventClip", &PlayerSoundSet::enemyEventClip},
    {"eventClipB", &PlayerSoundSet::eventClipB},
    {"itemReceivedClip", &PlayerSoundSet::itemReceivedClip},
    {"rewardClip", &PlayerSoundSet::rewardClip},
    {"pickupClip", &PlayerSoundSet::pickupClip},
    {"objectClip", &PlayerSoundSet::objectClip},
    {"arenaLoopClip", &PlayerSoundSet::arenaLoopClip},
};
static_assert(std::size(kSlots) == PlayerSoundSet::kSlotCount);

constexpr auto kMembers = [] {
  std::array<ClipList PlayerSoundSet::*, PlayerSoundSet::kSlotCount> members{};
  for (std::size_t i = 0; i < members.size(); ++i) members[i] = kSlots[i].member;
  return members;
}();

}  // namespace

void PlayerSoundSet::Reflect(ClassBuilder<PlayerSoundSet>& c) {
  for (const NamedSlot& slot : kSlots) c.Field(std::string(slot.name), slot.member);
}

const ClipList& PlayerSoundSet::Slot(int number) const { return SlotByNumber(*this, kMembers, number); }

void PlayerSoundSet::StopHoldLoop() const { AudioManager::instance->SetLoop(false, FirstClip(holdLoopClip)); }

}  // namespace vg
