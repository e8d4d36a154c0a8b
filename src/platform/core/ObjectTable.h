#pragma once

#include <cstdint>
#include <vector>

namespace vg {

class Object;

// The process-wide slot table behind every Ref. A slot's generation moves on when its object dies and is
// never handed out twice, also across Engine instances, so a Ref kept in a static outlives a test's
// engine and simply tests false. Generations and objects sit in separate arrays: a Ref's liveness test
// touches only the dense generation array.
class ObjectTable {
 public:
  // Gives the object a slot; returns the slot index. The object's generation is the slot's.
  static uint32_t Register(Object* object);
  // The object is dead from now on: every Ref to it tests false.
  static void Kill(uint32_t index);
  // The slot can be handed out again (after the dead object's memory was freed).
  static void Release(uint32_t index);

  // Every index a Ref holds is below the table's size: Refs are made from registered objects, and the
  // null Ref's index 0 is a slot that never holds an object.
  static Object* Resolve(uint32_t index, uint32_t generation) noexcept {
    return s_generations[index] == generation ? s_objects[index] : nullptr;
  }
  // The object when alive; a matching generation means a live, non-null object.
  static Object* ResolveLive(uint32_t index, uint32_t generation, bool& alive) noexcept {
    alive = s_generations[index] == generation;
    return s_objects[index];
  }
  static uint32_t GenerationOf(uint32_t index) { return s_generations[index]; }
  static uint32_t Capacity() { return s_count; }
  static Object* At(uint32_t index) { return index < s_count ? s_objects[index] : nullptr; }

 private:
  static void Grow();
  // Cached for the hot Resolve path; the sentinels stand in until the first registration.
  static inline Object* s_sentinelObject[1] = {nullptr};
  static inline uint32_t s_sentinelGeneration[1] = {1};
  static inline Object** s_objects = s_sentinelObject;
  static inline uint32_t* s_generations = s_sentinelGeneration;
  static inline uint32_t s_count = 1;
};

}  // namespace vg
