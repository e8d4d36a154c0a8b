#pragma once

#include <cstdint>
#include <vector>

namespace vg {

class Object;

struct ObjectSlot {
  Object* object = nullptr;  // null once the object is dead
  uint32_t generation = 1;
};

// The process-wide slot table behind every Ref. A slot's generation moves on when its object dies and is
// never handed out twice, also across Engine instances, so a Ref kept in a static outlives a test's
// engine and simply tests false.
class ObjectTable {
 public:
  using Slot = ObjectSlot;

  // Gives the object a slot; returns the slot index. The object's generation is the slot's.
  static uint32_t Register(Object* object);
  // The object is dead from now on: every Ref to it tests false.
  static void Kill(uint32_t index);
  // The slot can be handed out again (after the dead object's memory was freed).
  static void Release(uint32_t index);

  // Every index a Ref holds is below the table's size: Refs are made from registered objects, and the
  // null Ref's index 0 is a slot that never holds an object.
  static Object* Resolve(uint32_t index, uint32_t generation) noexcept {
    const Slot& slot = s_slots[index];
    return slot.generation == generation ? slot.object : nullptr;
  }
  // The object when alive; a matching generation means a live, non-null object.
  static Object* ResolveLive(uint32_t index, uint32_t generation, bool& alive) noexcept {
    const Slot& slot = s_slots[index];
    alive = slot.generation == generation;
    return slot.object;
  }
  static uint32_t GenerationOf(uint32_t index) { return s_slots[index].generation; }
  static uint32_t Capacity() { return s_count; }
  static Object* At(uint32_t index) { return index < s_count ? s_slots[index].object : nullptr; }

 private:
  static std::vector<Slot>& Storage();
  static std::vector<uint32_t>& FreeList();
  // Cached for the hot Resolve path; the sentinel stands in until the first registration.
  static inline Slot s_sentinel[1] = {};
  static inline Slot* s_slots = s_sentinel;
  static inline uint32_t s_count = 1;
};

}  // namespace vg
