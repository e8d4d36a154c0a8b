#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Ref.h"

namespace vg {

struct CoroutineState;

// A weak handle to a started routine (what StopCoroutine takes and fields keep).
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }
  friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;

 private:
  friend class CoroutineScheduler;
  CoroutineHandle(uint32_t index, uint64_t id) : m_index(index), m_id(id) {}
  uint32_t m_index = 0;
  uint64_t m_id = 0;  // ids are never reused, so a stale handle never matches
};

// Awaitables.
struct NextFrame {};  // yield null
struct WaitForSeconds {
  float seconds;  // scaled time
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  Seconds,
  SecondsRealtime,
  FixedUpdate,
  EndOfFrame,
  Until,
  While,
  Routine,
  Async
};

// What a suspended routine waits for. Filled by the awaiters, read by the scheduler.
struct WaitState {
  WaitKind kind = WaitKind::None;
  int frame = 0;           // frame in which the wait began: frame waits resume in a later frame
  uint64_t fixedStep = 0;  // fixed step in which a WaitForFixedUpdate began
  double start = 0.0;
  double duration = 0.0;
  std::function<bool()> predicate;
  CoroutineHandle routine;
  std::shared_ptr<AsyncOperation> operation;
};

// The owning, move-only return type of every routine. It does nothing until StartCoroutine runs it.
// Parameters of a routine are taken by value: a reference parameter dangles after the first wait.
class [[nodiscard]] Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  template <class Wait>
  struct Awaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle handle);
    void await_resume() const noexcept {}
  };

  struct RoutineAwaiter {
    CoroutineHandle routine;
    bool await_ready() const noexcept { return !routine.running(); }
    void await_suspend(Handle handle);
    void await_resume() const noexcept {}
  };

  struct promise_type {
    CoroutineState* state = nullptr;
    WaitState wait;
    std::exception_ptr error;
    // The engine object whose member the routine is (or whose reference it took first). The routine
    // may belong to another component; once this object is dead the routine ends instead of running
    // on freed memory.
    Ref<Object> self;
    bool boundToObject = false;

    promise_type() = default;
    template <class Self, class... Args>
      requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
    explicit promise_type(Self& object, Args&...) : self(&object), boundToObject(true) {}

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Always suspends at the end, so the scheduler owns destruction.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Awaiter<NextFrame> await_transform(NextFrame w) { return {w}; }
    Awaiter<WaitForSeconds> await_transform(WaitForSeconds w) { return {w}; }
    Awaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) { return {w}; }
    Awaiter<WaitForFixedUpdate> await_transform(WaitForFixedUpdate w) { return {w}; }
    Awaiter<WaitForEndOfFrame> await_transform(WaitForEndOfFrame w) { return {w}; }
    Awaiter<WaitUntil> await_transform(WaitUntil w) { return {std::move(w)}; }
    Awaiter<WaitWhile> await_transform(WaitWhile w) { return {std::move(w)}; }
    Awaiter<std::shared_ptr<AsyncOperation>> await_transform(std::shared_ptr<AsyncOperation> op) {
      return {std::move(op)};
    }
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> Awaiter<std::shared_ptr<AsyncOperation>> await_transform(
        std::shared_ptr<Op> op) {
      return {std::shared_ptr<AsyncOperation>(std::move(op))};
    }
    // Waits for a routine started elsewhere: co_await StartCoroutine(...).
    RoutineAwaiter await_transform(CoroutineHandle routine) { return {routine}; }
    // Runs a nested routine on the same owner and waits for it: co_await Other().
    RoutineAwaiter await_transform(Coroutine&& nested);
  };

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Reset(); }

  bool valid() const { return static_cast<bool>(m_handle); }
  Handle Release() { return std::exchange(m_handle, {}); }

 private:
  explicit Coroutine(Handle handle) : m_handle(handle) {}
  void Reset() {
    if (m_handle) m_handle.destroy();  // never started: nothing of it ran
    m_handle = {};
  }
  Handle m_handle;
};

// Each wait records itself in the promise (defined with the scheduler).
template <>
void Coroutine::Awaiter<NextFrame>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<WaitForSeconds>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<WaitForSecondsRealtime>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<WaitForFixedUpdate>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<WaitForEndOfFrame>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<WaitUntil>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<WaitWhile>::await_suspend(Handle handle);
template <>
void Coroutine::Awaiter<std::shared_ptr<AsyncOperation>>::await_suspend(Handle handle);

}  // namespace vg
