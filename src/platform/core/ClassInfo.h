#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/TypeDesc.h"
#include "platform/core/Value.h"

namespace vg {

class Object;
class Component;

// The engine entry points a class may have. The frame loop calls only those a class overrides.
enum EntryPoint : uint32_t {
  kAwake = 1u << 0,
  kOnEnable = 1u << 1,
  kStart = 1u << 2,
  kFixedUpdate = 1u << 3,
  kUpdate = 1u << 4,
  kLateUpdate = 1u << 5,
  kOnGUI = 1u << 6,
  kOnDisable = 1u << 7,
  kOnDestroy = 1u << 8,
  kOnApplicationQuit = 1u << 9,
  kOnTriggerEnter = 1u << 10,
  kOnTriggerStay = 1u << 11,
  kOnTriggerExit = 1u << 12,
  kOnCollisionEnter = 1u << 13,
  kOnCollisionStay = 1u << 14,
  kOnCollisionExit = 1u << 15,
  kOnControllerColliderHit = 1u << 16,
  kOnParticleCollision = 1u << 17,
  kOnPreCull = 1u << 18,
  kOnPreRender = 1u << 19,
  kOnPostRender = 1u << 20,
  kOnWillRenderObject = 1u << 21,
  kOnBecameVisible = 1u << 22,
  kOnBecameInvisible = 1u << 23,
};

// Entry points a class may write as a routine instead ("StartRoutine", "OnTriggerEnterRoutine", ...);
// the engine starts them as coroutines.
enum class EntryRoutine : uint8_t {
  Start,
  OnTriggerEnter,
  OnTriggerStay,
  OnTriggerExit,
  OnCollisionEnter,
  OnCollisionStay,
  OnCollisionExit,
  Count
};
std::string_view EntryRoutineName(EntryRoutine routine);

enum class ArgKind : uint8_t { None, Int, Float, Bool, String, Vector3, Ref };

struct FieldInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  // The field inside an object of the class (an Object* for components, the record itself otherwise).
  std::function<void*(void*)> address;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool (*acceptsObject)(const Object*) = nullptr;  // for Ref arguments
  std::function<void(Object&, const Value&)> invoke;

  // Whether the value can be passed. A method without a parameter ignores any value.
  bool Accepts(const Value& value) const;
};

struct CoroutineInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool (*acceptsObject)(const Object*) = nullptr;
  std::function<Coroutine(Object&, const Value&)> start;

  bool Accepts(const Value& value) const;
};

// What the registry knows about one class: its reflected fields, by-name methods and routines,
// its entry points and its execution order.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  int executionOrder = 0;
  uint32_t entryPoints = 0;
  bool isComponent = false;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<CoroutineInfo> coroutines;
  const CoroutineInfo* entryRoutines[static_cast<int>(EntryRoutine::Count)] = {};
  Component* (*create)() = nullptr;  // default construction, for scene files and Instantiate
  // Throws a null pointer of the class: lets a reference type test the class before any object exists.
  void (*throwPointer)() = nullptr;
  std::function<void()> staticReset;  // clears the class's static state when an engine starts

  bool Has(EntryPoint entry) const { return (entryPoints & entry) != 0; }
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  const CoroutineInfo* FindCoroutine(std::string_view routineName) const;
  const CoroutineInfo* EntryRoutineOf(EntryRoutine routine) const {
    return entryRoutines[static_cast<int>(routine)];
  }
  // Fixes the entry routines after Reflect added the coroutines.
  void Finish();
};

}  // namespace vg
