#include "platform/core/CoroutineScheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

CoroutineScheduler* g_current = nullptr;
uint64_t g_nextId = 1;  // process-wide, so handles from an earlier engine never match

void Begin(Coroutine::Handle handle, WaitKind kind) {
  WaitState& wait = handle.promise().wait;
  wait.kind = kind;
  wait.frame = Time::frameCount();
}

void LogRoutineError(const CoroutineState& state, const char* what) {
  std::string_view routine = state.name.empty() ? std::string_view("coroutine") : state.name;
  Debug::LogError(fmt::format("{}.{}: {}", state.owner->typeName(), routine, what), state.owner);
}

}  // namespace

// --- awaiters ---------------------------------------------------------------------------------------

template <>
void Coroutine::Awaiter<NextFrame>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::NextFrame);
}

template <>
void Coroutine::Awaiter<WaitForSeconds>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::Seconds);
  handle.promise().wait.start = Time::timeAsDouble();
  handle.promise().wait.duration = wait.seconds;
}

template <>
void Coroutine::Awaiter<WaitForSecondsRealtime>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::SecondsRealtime);
  handle.promise().wait.start = Time::realtimeAsDouble();
  handle.promise().wait.duration = wait.seconds;
}

template <>
void Coroutine::Awaiter<WaitForFixedUpdate>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::FixedUpdate);
  handle.promise().wait.fixedStep = Time::state().fixedStepCount;
}

template <>
void Coroutine::Awaiter<WaitForEndOfFrame>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::EndOfFrame);
}

template <>
void Coroutine::Awaiter<WaitUntil>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::Until);
  handle.promise().wait.predicate = std::move(wait.predicate);
}

template <>
void Coroutine::Awaiter<WaitWhile>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::While);
  handle.promise().wait.predicate = std::move(wait.predicate);
}

template <>
void Coroutine::Awaiter<std::shared_ptr<AsyncOperation>>::await_suspend(Handle handle) {
  Begin(handle, WaitKind::Async);
  handle.promise().wait.operation = std::move(wait);
}

void Coroutine::RoutineAwaiter::await_suspend(Handle handle) {
  Begin(handle, WaitKind::Routine);
  handle.promise().wait.routine = routine;
  if (CoroutineScheduler* scheduler = CoroutineScheduler::Current(); scheduler && handle.promise().state) {
    scheduler->Wait(*handle.promise().state, routine);
  }
}

Coroutine::RoutineAwaiter Coroutine::promise_type::await_transform(Coroutine&& nested) {
  CoroutineScheduler* scheduler = CoroutineScheduler::Current();
  if (scheduler == nullptr || state == nullptr) return {CoroutineHandle{}};
  return {scheduler->StartNested(*state, std::move(nested))};
}

bool CoroutineHandle::running() const {
  const CoroutineScheduler* scheduler = CoroutineScheduler::Current();
  return scheduler != nullptr && scheduler->IsRunning(*this);
}

// --- scheduler --------------------------------------------------------------------------------------

CoroutineScheduler::CoroutineScheduler() {
  m_active.reserve(256);
  g_current = this;
}

CoroutineScheduler::~CoroutineScheduler() {
  Clear();
  if (g_current == this) g_current = nullptr;
}

CoroutineScheduler* CoroutineScheduler::Current() { return g_current; }

CoroutineState& CoroutineScheduler::Acquire() {
  uint32_t index;
  if (!m_free.empty()) {
    index = m_free.back();
    m_free.pop_back();
  } else {
    index = static_cast<uint32_t>(m_pool.size());
    m_pool.push_back(std::make_unique<CoroutineState>());
  }
  CoroutineState& state = *m_pool[index];
  state = CoroutineState{};
  state.index = index;
  state.id = g_nextId++;
  return state;
}

CoroutineState* CoroutineScheduler::Resolve(CoroutineHandle routine) const {
  if (routine.m_id == 0 || routine.m_index >= m_pool.size()) return nullptr;
  CoroutineState* state = m_pool[routine.m_index].get();
  return state->id == routine.m_id && !state->finished ? state : nullptr;
}

bool CoroutineScheduler::IsRunning(CoroutineHandle routine) const { return Resolve(routine) != nullptr; }

CoroutineHandle CoroutineScheduler::Start(MonoBehaviour& owner, Coroutine routine, std::string_view name,
                                          bool byName) {
  Coroutine::Handle handle = routine.Release();
  if (!handle) return {};
  CoroutineState& state = Acquire();
  state.handle = handle;
  state.owner = &owner;
  state.name = name;
  state.byName = byName;
  handle.promise().state = &state;
  m_active.push_back(&state);
  CoroutineHandle result(state.index, state.id);
  Resume(state);
  return result;
}

CoroutineHandle CoroutineScheduler::StartNested(CoroutineState& parent, Coroutine nested) {
  return Start(*parent.owner, std::move(nested));
}

void CoroutineScheduler::Wait(CoroutineState& waiter, CoroutineHandle routine) {
  CoroutineState* child = Resolve(routine);
  if (child == nullptr) return;
  if (child->waiter != nullptr && child->waiter != &waiter) {
    Debug::LogWarning("A routine is already waited for by another routine; the first waiter keeps it");
    return;
  }
  child->waiter = &waiter;
}

void CoroutineScheduler::Resume(CoroutineState& state) {
  const Coroutine::promise_type& promise = state.handle.promise();
  if (promise.boundToObject && !promise.self) {
    End(state, false);  // the object whose code this is has been destroyed
    return;
  }
  state.running = true;
  state.handle.resume();
  state.running = false;
  AfterStep(state);
}

void CoroutineScheduler::AfterStep(CoroutineState& state) {
  Coroutine::promise_type& promise = state.handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      LogRoutineError(state, e.what());
    } catch (...) {
      LogRoutineError(state, "unknown exception");
    }
    End(state, false);
  } else if (state.handle.done()) {
    End(state, true);
  } else if (state.stopRequested) {
    End(state, false);
  } else if (promise.wait.kind == WaitKind::Routine && !promise.wait.routine.running()) {
    // The awaited routine ended in the same step that started waiting for it.
    Resume(state);
  }
}

void CoroutineScheduler::End(CoroutineState& state, bool completed) {
  if (state.finished) return;
  state.finished = true;
  m_dirty = true;
  // Detach from a routine this one was waiting for, so that one cannot wake a dead frame.
  for (CoroutineState* other : m_active) {
    if (other->waiter == &state) other->waiter = nullptr;
  }
  state.handle.destroy();
  state.handle = {};
  CoroutineState* waiter = std::exchange(state.waiter, nullptr);
  if (waiter == nullptr || waiter->finished) return;
  if (!completed) {
    // A parent whose routine was stopped, threw or lost its owner ends too.
    if (waiter->running) {
      waiter->stopRequested = true;
    } else {
      End(*waiter, false);
    }
  } else if (!waiter->running) {
    Resume(*waiter);
  }
}

void CoroutineScheduler::RequestStop(CoroutineState& state) {
  if (state.finished) return;
  if (state.running) {
    state.stopRequested = true;  // finishes its current step
  } else {
    End(state, false);
  }
}

void CoroutineScheduler::Stop(CoroutineHandle routine) {
  if (CoroutineState* state = Resolve(routine)) RequestStop(*state);
}

void CoroutineScheduler::StopByName(const MonoBehaviour& owner, std::string_view name) {
  const std::size_t count = m_active.size();  // routines started from here on are not stopped
  for (std::size_t i = 0; i < count; ++i) {
    CoroutineState& state = *m_active[i];
    if (state.owner == &owner && state.byName && state.name == name) RequestStop(state);
  }
}

void CoroutineScheduler::StopAll(const MonoBehaviour& owner) {
  const std::size_t count = m_active.size();
  for (std::size_t i = 0; i < count; ++i) {
    CoroutineState& state = *m_active[i];
    if (state.owner == &owner) RequestStop(state);
  }
}

int CoroutineScheduler::CountOf(const MonoBehaviour& owner) const {
  return static_cast<int>(std::count_if(m_active.begin(), m_active.end(), [&](const CoroutineState* s) {
    return s->owner == &owner && !s->finished;
  }));
}

bool CoroutineScheduler::Ready(CoroutineState& state, int frame, double time, double realtime) {
  WaitState& wait = state.handle.promise().wait;
  if (wait.frame >= frame) return false;  // frame waits resume in a later frame
  switch (wait.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      return time - wait.start >= wait.duration;
    case WaitKind::SecondsRealtime:
      return realtime - wait.start >= wait.duration;
    case WaitKind::Async:
      return wait.operation == nullptr || wait.operation->isDone();
    case WaitKind::Until:
    case WaitKind::While: {
      bool holds;
      try {
        holds = wait.predicate ? wait.predicate() : true;
      } catch (const std::exception& e) {
        LogRoutineError(state, e.what());
        End(state, false);
        return false;
      }
      return wait.kind == WaitKind::Until ? holds : !holds;
    }
    default:
      return false;
  }
}

void CoroutineScheduler::ResumeFixedStep(uint64_t fixedStep) {
  const std::size_t count = m_active.size();
  for (std::size_t i = 0; i < count; ++i) {
    CoroutineState& state = *m_active[i];
    if (state.finished || state.running) continue;
    const WaitState& wait = state.handle.promise().wait;
    if (wait.kind == WaitKind::FixedUpdate && wait.fixedStep < fixedStep) Resume(state);
  }
  Compact();
}

void CoroutineScheduler::ResumeFrame(int frame, double time, double realtime) {
  const std::size_t count = m_active.size();
  for (std::size_t i = 0; i < count; ++i) {
    CoroutineState& state = *m_active[i];
    if (state.finished || state.running) continue;
    if (Ready(state, frame, time, realtime) && !state.finished) Resume(state);
  }
  Compact();
}

void CoroutineScheduler::ResumeEndOfFrame() {
  const std::size_t count = m_active.size();
  for (std::size_t i = 0; i < count; ++i) {
    CoroutineState& state = *m_active[i];
    if (state.finished || state.running) continue;
    if (state.handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(state);
  }
  Compact();
}

void CoroutineScheduler::Compact() {
  if (!m_dirty) return;
  m_dirty = false;
  std::erase_if(m_active, [this](CoroutineState* s) {
    if (!s->finished) return false;
    m_free.push_back(s->index);
    return true;
  });
}

void CoroutineScheduler::Clear() {
  for (CoroutineState* state : m_active) {
    if (state->handle) state->handle.destroy();
    state->handle = {};
    state->finished = true;
    state->waiter = nullptr;
  }
  m_active.clear();
  m_free.clear();
  for (uint32_t i = 0; i < m_pool.size(); ++i) m_free.push_back(i);
}

}  // namespace vg
