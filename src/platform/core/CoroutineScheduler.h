#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"

namespace vg {

class MonoBehaviour;

// One started routine. Kept in a pool so that resuming and re-waiting allocate nothing.
struct CoroutineState {
  uint64_t id = 0;
  uint32_t index = 0;
  Coroutine::Handle handle;
  MonoBehaviour* owner = nullptr;  // the routine ends before its owner can die
  std::string_view name;           // set when started by name (only those stop by name)
  bool byName = false;
  bool running = false;        // inside resume: never destroyed from inside
  bool stopRequested = false;  // ends at its next suspension
  bool finished = false;
  CoroutineState* waiter = nullptr;  // a routine waiting for this one to finish
};

// Runs the routines of one engine. Each phase resumes a routine at most once, in start order.
class CoroutineScheduler {
 public:
  CoroutineScheduler();
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  // Registers the routine with its owner and runs its first step before returning.
  CoroutineHandle Start(MonoBehaviour& owner, Coroutine routine, std::string_view name = {},
                        bool byName = false);
  // Starts `nested` on the owner of `parent` and makes `parent` wait for it.
  CoroutineHandle StartNested(CoroutineState& parent, Coroutine nested);
  void Wait(CoroutineState& waiter, CoroutineHandle routine);

  void Stop(CoroutineHandle routine);
  void StopByName(const MonoBehaviour& owner, std::string_view name);
  // Every routine of the owner: StopAllCoroutines, deactivation and destruction.
  void StopAll(const MonoBehaviour& owner);

  bool IsRunning(CoroutineHandle routine) const;
  int CountOf(const MonoBehaviour& owner) const;
  std::size_t activeCount() const { return m_active.size(); }

  void ResumeFixedStep(uint64_t fixedStep);
  void ResumeFrame(int frame, double time, double realtime);
  void ResumeEndOfFrame();
  // Ends every routine without running it (engine shutdown).
  void Clear();

  static CoroutineScheduler* Current();

 private:
  CoroutineState* Resolve(CoroutineHandle routine) const;
  CoroutineState& Acquire();
  void Resume(CoroutineState& state);
  void AfterStep(CoroutineState& state);
  void End(CoroutineState& state, bool completed);
  void RequestStop(CoroutineState& state);
  void Compact();
  bool Ready(CoroutineState& state, int frame, double time, double realtime);

  std::vector<std::unique_ptr<CoroutineState>> m_pool;
  std::vector<uint32_t> m_free;
  std::vector<CoroutineState*> m_active;  // start order
  bool m_dirty = false;
};

}  // namespace vg
