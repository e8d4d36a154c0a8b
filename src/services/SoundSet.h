#pragma once

#include <array>
#include <cstddef>

#include "platform/core/MonoBehaviour.h"
#include "services/ClipList.h"

namespace vg {

template <class T>
class ClassBuilder;

[[noreturn]] void ThrowNoSuchSlot(int number, int slotCount);

// Slot `number`, counted from 1, of a set whose slot members the table lists in order; any other number
// is a ScriptError.
template <class Set, std::size_t N>
const ClipList& SlotByNumber(const Set& set, const std::array<ClipList Set::*, N>& slots, int number) {
  if (number < 1 || number > static_cast<int>(N)) ThrowNoSuchSlot(number, static_cast<int>(N));
  return set.*slots[static_cast<std::size_t>(number - 1)];
}

// The clips of a boss, an enemy, a character or a prop. The slots are numbered from 1 as the scenes
// list them; slot 16 is the list the callers index.
class SoundSet : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SoundSet>& c);

  static constexpr int kSlotCount = 35;

  ClipList clip01, clip02, clip03, clip04, clip05, clip06, clip07, clip08, clip09, clip10, clip11, clip12,
      clip13, clip14, clip15, clipList, clip17, clip18, clip19, clip20, clip21, clip22, clip23, clip24,
      clip25, clip26, clip27, clip28, clip29, clip30, clip31, clip32, clip33, clip34, clip35;

  // Slot 1 to kSlotCount; any other number is a ScriptError.
  const ClipList& Slot(int number) const;
};

}  // namespace vg
