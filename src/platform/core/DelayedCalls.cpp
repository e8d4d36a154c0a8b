#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/core/Guard.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Time.h"

namespace vg {

DelayedCalls::DelayedCalls() {
  m_heap.reserve(256);
  m_deferred.reserve(64);
}

bool DelayedCalls::Later(const Call& a, const Call& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.order > b.order;
}

void DelayedCalls::Push(Call call) {
  m_heap.push_back(call);
  std::push_heap(m_heap.begin(), m_heap.end(), Later);
}

void DelayedCalls::Schedule(MonoBehaviour& target, const MethodInfo& method, double due, double repeatRate) {
  Push(Call{&target, &method, due, repeatRate, m_nextOrder++, Time::frameCount(), false});
}

void DelayedCalls::Cancel(const MonoBehaviour& target, std::string_view method) {
  for (Call& call : m_heap) {
    if (call.target == &target && (method.empty() || call.method->name == method)) call.cancelled = true;
  }
}

bool DelayedCalls::IsInvoking(const MonoBehaviour& target, std::string_view method) const {
  return std::any_of(m_heap.begin(), m_heap.end(), [&](const Call& call) {
    return !call.cancelled && call.target == &target && (method.empty() || call.method->name == method);
  });
}

std::size_t DelayedCalls::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_heap.begin(), m_heap.end(), [](const Call& call) { return !call.cancelled; }));
}

void DelayedCalls::Run(double time, int frame) {
  const uint64_t scheduledBefore = m_nextOrder;
  while (!m_heap.empty()) {
    const Call& top = m_heap.front();
    if (top.due > time) break;
    std::pop_heap(m_heap.begin(), m_heap.end(), Later);
    Call call = m_heap.back();
    m_heap.pop_back();
    if (call.cancelled) continue;
    if (call.frame >= frame || call.order >= scheduledBefore) {
      m_deferred.push_back(call);  // scheduled this frame: it waits for the next one
      continue;
    }
    if (call.repeatRate >= 0.0) {
      Push(Call{call.target, call.method, call.due + call.repeatRate, call.repeatRate, m_nextOrder++, frame,
                false});
    }
    Guarded(call.target, call.method->name, [&] { call.method->invoke(*call.target, {}); });
  }
  for (const Call& call : m_deferred) Push(call);
  m_deferred.clear();
}

}  // namespace vg
