#include "services/SoundSet.h"

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/core/ScriptError.h"

namespace vg {

namespace {

using SlotMember = ClipList SoundSet::*;

constexpr std::array<SlotMember, SoundSet::kSlotCount> kSlots = {
    &SoundSet::clip01,   &SoundSet::clip02, &SoundSet::clip03, &SoundSet::clip04, &SoundSet::clip05,
    &SoundSet::clip06,   &SoundSet::clip07, &SoundSet::clip08, &SoundSet::clip09, &SoundSet::clip10,
    &SoundSet::clip11,   &SoundSet::clip12, &SoundSet::clip13, &SoundSet::clip14, &SoundSet::clip15,
    &SoundSet::clipList, &SoundSet::clip17, &SoundSet::clip18, &SoundSet::clip19, &SoundSet::clip20,
    &SoundSet::clip21,   &SoundSet::clip22, &SoundSet::clip23, &SoundSet::clip24, &SoundSet::clip25,
    &SoundSet::clip26,   &SoundSet::clip27, &SoundSet::clip28, &SoundSet::clip29, &SoundSet::clip30,
    &SoundSet::clip31,   &SoundSet::clip32, &SoundSet::clip33, &SoundSet::clip34, &SoundSet::clip35};

constexpr int kListSlot = 16;

}  // namespace

void ThrowNoSuchSlot(int number, int slotCount) {
  throw ScriptError(fmt::format("Sound slot {} does not exist (1 to {})", number, slotCount));
}

void SoundSet::Reflect(ClassBuilder<SoundSet>& c) {
  for (int number = 1; number <= kSlotCount; ++number) {
    c.Field(number == kListSlot ? std::string("clipList") : fmt::format("clip{:02}", number),
            kSlots[number - 1]);
  }
}

const ClipList& SoundSet::Slot(int number) const { return SlotByNumber(*this, kSlots, number); }

}  // namespace vg
