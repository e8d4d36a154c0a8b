#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vg {

class MonoBehaviour;
struct MethodInfo;

// Invoke and InvokeRepeating: calls by method name in scaled time. Due calls fire in due-time order,
// first scheduled first on ties, and never in the frame they were scheduled in.
class DelayedCalls {
 public:
  DelayedCalls();
  void Schedule(MonoBehaviour& target, const MethodInfo& method, double due, double repeatRate);
  void Cancel(const MonoBehaviour& target, std::string_view method = {});
  bool IsInvoking(const MonoBehaviour& target, std::string_view method = {}) const;
  void Run(double time, int frame);
  void Clear() { m_heap.clear(); }
  std::size_t pendingCount() const;

 private:
  struct Call {
    MonoBehaviour* target;
    const MethodInfo* method;
    double due;
    double repeatRate;  // < 0: once
    uint64_t order;
    int frame;
    bool cancelled;
  };
  static bool Later(const Call& a, const Call& b);
  void Push(Call call);

  std::vector<Call> m_heap;
  std::vector<Call> m_deferred;
  uint64_t m_nextOrder = 1;
};

}  // namespace vg
