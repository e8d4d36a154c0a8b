#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/ObjectTable.h"

namespace vg {

class Object;

namespace detail {
[[noreturn, gnu::cold, gnu::noinline]] void ThrowDeadRef(const std::type_info& type);
}

// A weak, generation-checked handle to an engine object. A Ref to a destroyed object tests false,
// compares equal to nullptr and to every other dead Ref, and throws ScriptError on `->`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) {        // NOLINT(google-explicit-constructor)
    if (object != nullptr) {
      m_slot = object->slotIndex();
      m_generation = object->slotGeneration();
    }
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)

  // Upcasts are implicit; downcasts go through As<U>().
  template <class U>
  requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
      Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : m_slot(other.slotIndex()), m_generation(other.slotGeneration()) {}

  // The object, or nullptr when it is dead or was never set.
  T* get() const noexcept {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object type");
    return static_cast<T*>(ObjectTable::Resolve(m_slot, m_generation));
  }
  T* operator->() const {
    bool alive;
    Object* object = ObjectTable::ResolveLive(m_slot, m_generation, alive);
    if (!alive) [[unlikely]] {
      detail::ThrowDeadRef(typeid(T));
    }
    return static_cast<T*>(object);
  }
  T& operator*() const { return *operator->(); }

  explicit operator bool() const noexcept { return get() != nullptr; }
  bool alive() const noexcept { return get() != nullptr; }

  // Checked downcast: a null Ref when the object is dead or is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<const U*>(get()) != nullptr;
  }

  void Reset() { m_slot = 0, m_generation = 0; }
  uint32_t slotIndex() const { return m_slot; }
  uint32_t slotGeneration() const { return m_generation; }

 private:
  uint32_t m_slot = 0;
  uint32_t m_generation = 0;  // 0 is never a live generation
};

// Identity: two Refs are equal when they reach the same live object, or when both are dead.
template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return static_cast<const void*>(static_cast<const Object*>(a.get())) ==
         static_cast<const void*>(static_cast<const Object*>(b.get()));
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
  return a.get() == nullptr;
}
template <class T>
bool operator==(const Ref<T>& a, const Object* b) {
  return static_cast<const Object*>(a.get()) == b;
}

}  // namespace vg
