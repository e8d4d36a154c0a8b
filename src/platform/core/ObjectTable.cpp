#include "platform/core/ObjectTable.h"

namespace vg {
namespace {

struct Storage {
  std::vector<Object*> objects{nullptr};  // slot 0: the null Ref's, never handed out
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> free;
};

Storage& Slots() {
  static Storage storage;
  return storage;
}

}  // namespace

void ObjectTable::Grow() {
  Storage& slots = Slots();
  slots.objects.push_back(nullptr);
  slots.generations.push_back(1);
  s_objects = slots.objects.data();
  s_generations = slots.generations.data();
  s_count = static_cast<uint32_t>(slots.objects.size());
}

uint32_t ObjectTable::Register(Object* object) {
  Storage& slots = Slots();
  uint32_t index;
  if (!slots.free.empty()) {
    index = slots.free.back();
    slots.free.pop_back();
  } else {
    Grow();
    index = s_count - 1;
  }
  s_objects[index] = object;
  return index;
}

void ObjectTable::Kill(uint32_t index) {
  s_objects[index] = nullptr;
  // Generation 0 is the null Ref's; skip it on the (theoretical) wrap.
  if (++s_generations[index] == 0) s_generations[index] = 1;
}

void ObjectTable::Release(uint32_t index) { Slots().free.push_back(index); }

}  // namespace vg
