#include "platform/core/ObjectTable.h"

namespace vg {

std::vector<ObjectTable::Slot>& ObjectTable::Storage() {
  static std::vector<Slot> slots(1);  // slot 0: the null Ref's, never handed out
  return slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

uint32_t ObjectTable::Register(Object* object) {
  auto& slots = Storage();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back(Slot{});
    s_slots = slots.data();
    s_count = static_cast<uint32_t>(slots.size());
  }
  slots[index].object = object;
  return index;
}

void ObjectTable::Kill(uint32_t index) {
  Slot& slot = Storage()[index];
  slot.object = nullptr;
  // Generation 0 is the null Ref's; skip it on the (theoretical) wrap.
  if (++slot.generation == 0) slot.generation = 1;
}

void ObjectTable::Release(uint32_t index) { FreeList().push_back(index); }

}  // namespace vg
