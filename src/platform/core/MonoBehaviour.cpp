#include "platform/core/MonoBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/ClassInfo.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/RoutineCapture.h"
#include "platform/core/Time.h"

namespace vg {

void MonoBehaviour::EngineAwake() {
  if (classInfo()->Has(kAwake)) Guarded(this, "Awake", [this] { Awake(); });
}

void MonoBehaviour::EngineEnable() {
  if (classInfo()->Has(kOnEnable)) Guarded(this, "OnEnable", [this] { OnEnable(); });
  if (!alive() || !effectivelyEnabled()) return;
  Engine& engine = Engine::current();
  if (m_started) {
    m_runnable = true;
    engine.frameLists().Add(*this);
  } else {
    engine.QueueStart(*this);
  }
}

void MonoBehaviour::EngineDisable() {
  if (m_runnable) {
    m_runnable = false;
    Engine::current().frameLists().MarkDirty();
  }
  if (classInfo()->Has(kOnDisable)) Guarded(this, "OnDisable", [this] { OnDisable(); });
}

void MonoBehaviour::EngineDestroy() {
  if (classInfo()->Has(kOnDestroy)) Guarded(this, "OnDestroy", [this] { OnDestroy(); });
}

void MonoBehaviour::EngineDeactivated() { Engine::current().coroutines().StopAll(*this); }

void MonoBehaviour::EngineRelease() {
  Engine& engine = Engine::current();
  engine.coroutines().StopAll(*this);
  engine.delayedCalls().Cancel(*this);
}

// --- coroutines -----------------------------------------------------------------------------------------

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
  if (!alive() || !gameObject().activeInHierarchy()) {
    Debug::Log(fmt::format("Coroutine couldn't be started because the object '{}' is inactive", name()),
               this);
    return {};
  }
  return Engine::current().coroutines().Start(*this, std::move(routine));
}

CoroutineHandle MonoBehaviour::StartCoroutine(std::string_view routineName, const Value& arg) {
  const CoroutineInfo* routine = classInfo()->FindCoroutine(routineName);
  if (routine == nullptr) {
    Debug::LogVerbose(fmt::format("{} has no routine named {}", typeName(), routineName), this);
    return {};
  }
  if (!routine->Accepts(arg)) {
    Debug::LogError(fmt::format("{}.{}: cannot be started with an argument of type {}", typeName(),
                                routine->name, ValueTypeName(arg)),
                    this);
    return {};
  }
  if (!alive() || !gameObject().activeInHierarchy()) {
    Debug::Log(fmt::format("Coroutine '{}' couldn't be started because the object '{}' is inactive",
                           routine->name, name()),
               this);
    return {};
  }
  RoutineCapture::Note(*this, routine->name, arg);
  CoroutineHandle handle;
  Guarded(this, routine->name, [&] {
    handle = Engine::current().coroutines().Start(*this, routine->start(*this, arg), routine->name, true);
  });
  return handle;
}

void MonoBehaviour::StopCoroutine(CoroutineHandle routine) { Engine::current().coroutines().Stop(routine); }

void MonoBehaviour::StopCoroutine(std::string_view routineName) {
  Engine::current().coroutines().StopByName(*this, routineName);
}

void MonoBehaviour::StopAllCoroutines() { Engine::current().coroutines().StopAll(*this); }

int MonoBehaviour::runningCoroutineCount() const { return Engine::current().coroutines().CountOf(*this); }

// --- delayed calls --------------------------------------------------------------------------------------

void MonoBehaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void MonoBehaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  if (!alive()) return;
  const MethodInfo* info = classInfo()->FindMethod(method);
  if (info == nullptr) {
    Debug::LogVerbose(fmt::format("{} has no method named {} to invoke", typeName(), method), this);
    return;
  }
  if (info->arg != ArgKind::None) {
    Debug::LogError(fmt::format("{}.{}: a delayed call cannot pass an argument", typeName(), info->name),
                    this);
    return;
  }
  if (repeatRate == 0.0f) {
    Debug::LogWarning(fmt::format("{}.{}: a repeat rate of 0 calls it once", typeName(), info->name), this);
    repeatRate = -1.0f;
  }
  Engine& engine = Engine::current();
  engine.delayedCalls().Schedule(*this, *info, Time::state().time + std::max(delay, 0.0f),
                                 repeatRate > 0.0f ? repeatRate : -1.0);
}

void MonoBehaviour::CancelInvoke() { Engine::current().delayedCalls().Cancel(*this); }

void MonoBehaviour::CancelInvoke(std::string_view method) {
  Engine::current().delayedCalls().Cancel(*this, method);
}

bool MonoBehaviour::IsInvoking() const { return Engine::current().delayedCalls().IsInvoking(*this); }

bool MonoBehaviour::IsInvoking(std::string_view method) const {
  return Engine::current().delayedCalls().IsInvoking(*this, method);
}

}  // namespace vg
