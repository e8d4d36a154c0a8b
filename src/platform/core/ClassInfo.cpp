#include "platform/core/ClassInfo.h"

#include <algorithm>
#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
namespace {

constexpr std::string_view kEntryRoutineNames[] = {
    "StartRoutine",           "OnTriggerEnterRoutine",   "OnTriggerStayRoutine",
    "OnTriggerExitRoutine",   "OnCollisionEnterRoutine", "OnCollisionStayRoutine",
    "OnCollisionExitRoutine",
};
constexpr uint32_t kEntryRoutineBits[] = {kStart,          kOnTriggerEnter,   kOnTriggerStay,
                                          kOnTriggerExit,  kOnCollisionEnter, kOnCollisionStay,
                                          kOnCollisionExit};

bool AcceptsArg(ArgKind kind, bool (*acceptsObject)(const Object*), const Value& value) {
  switch (kind) {
    case ArgKind::None:
      return true;  // a value for a method without a parameter is ignored
    case ArgKind::Int:
      return std::holds_alternative<int>(value);
    case ArgKind::Float:
      return std::holds_alternative<float>(value);
    case ArgKind::Bool:
      return std::holds_alternative<bool>(value);
    case ArgKind::String:
      return std::holds_alternative<std::string>(value);
    case ArgKind::Vector3:
      return std::holds_alternative<Vector3>(value);
    case ArgKind::Ref: {
      const Ref<Object>* ref = std::get_if<Ref<Object>>(&value);
      if (ref == nullptr) return false;
      const Object* object = ref->get();
      return object == nullptr || acceptsObject == nullptr || acceptsObject(object);
    }
  }
  return false;
}

template <class List>
auto FindNamed(const List& list, std::string_view name) -> decltype(&list.front()) {
  // The last entry wins: a class's own declaration follows what it inherited.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace

std::string_view EntryRoutineName(EntryRoutine routine) {
  return kEntryRoutineNames[static_cast<int>(routine)];
}

bool MethodInfo::Accepts(const Value& value) const { return AcceptsArg(arg, acceptsObject, value); }
bool CoroutineInfo::Accepts(const Value& value) const { return AcceptsArg(arg, acceptsObject, value); }

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  return FindNamed(fields, fieldName);
}
const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
  return FindNamed(methods, methodName);
}
const CoroutineInfo* ClassInfo::FindCoroutine(std::string_view routineName) const {
  return FindNamed(coroutines, routineName);
}

void ClassInfo::Finish() {
  for (int i = 0; i < static_cast<int>(EntryRoutine::Count); ++i) {
    entryRoutines[i] = FindCoroutine(kEntryRoutineNames[i]);
    if (entryRoutines[i] != nullptr) entryPoints |= kEntryRoutineBits[i];
  }
  // A by-name call (SendMessage, Invoke, an animation event) that names a routine starts it, as for a
  // method that returns one.
  for (const CoroutineInfo& routine : coroutines) {
    if (FindMethod(routine.name) != nullptr) continue;
    methods.push_back(MethodInfo{routine.name, routine.arg, routine.acceptsObject,
                                 [name = routine.name](Object& o, const Value& arg) {
                                   if (auto* script = dynamic_cast<MonoBehaviour*>(&o)) {
                                     script->StartCoroutine(name, arg);
                                   }
                                 }});
  }
}

}  // namespace vg
