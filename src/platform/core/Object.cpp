#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "platform/core/ClassInfo.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Registry.h"
#include "platform/core/ScriptError.h"
#include "platform/core/Transform.h"

namespace vg {

Object::Object() {
  Engine& engine = Engine::current();
  m_slot = ObjectTable::Register(this);
  m_generation = ObjectTable::GenerationOf(m_slot);
  m_instanceId = engine.NextInstanceId();
}

Object::~Object() = default;

std::string_view Object::typeName() const {
  return m_class != nullptr ? std::string_view(m_class->name) : std::string_view("Object");
}

void Object::Destroy(const Ref<Object>& object, float delay) {
  Object* target = object.get();
  if (target == nullptr) return;
  if (delay > 0.0f) {
    Engine::current().ScheduleDestroy(object, delay);
    return;
  }
  Lifecycle::MarkForDestroy(*target);
}

void Object::DestroyImmediate(const Ref<Object>& object) {
  if (Object* target = object.get()) Lifecycle::Destroy(*target, true);
}

void Object::DontDestroyOnLoad(const Ref<Object>& object) {
  Object* target = object.get();
  if (target == nullptr) return;
  GameObject* gameObject = dynamic_cast<GameObject*>(target);
  if (auto* component = dynamic_cast<Component*>(target)) gameObject = &component->gameObject();
  if (gameObject == nullptr) {
    Engine::current().KeepAsset(*target);  // a run-time asset outlives its scene
    return;
  }
  if (gameObject->transform().parentPointer() != nullptr) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects", gameObject);
    return;
  }
  gameObject->m_persistent = true;
}

namespace detail {

void ThrowDeadRef(const std::type_info& type) {
  const ClassInfo* info = Registry::Instance().Find(type);
  const std::string name = info != nullptr ? info->name : ShortTypeName(type);
  throw ScriptError(fmt::format("The {} has been destroyed or was never assigned", name));
}

}  // namespace detail

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (const auto template_start = name.find('<'); template_start != std::string::npos) {
    const auto scope = name.rfind("::", template_start);
    return scope == std::string::npos ? name : name.substr(scope + 2);
  }
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace vg
