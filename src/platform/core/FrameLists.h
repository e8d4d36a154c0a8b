#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

enum class FrameList : uint8_t { FixedUpdate, Update, LateUpdate, OnGUI, Count };

// The per-frame call lists: components that are started and enabled and have the entry point, in
// execution order, then creation order. Additions wait until the next phase begins; removals are lazy
// (a component that stops running is skipped and dropped at the next compaction).
class FrameLists {
 public:
  FrameLists();
  // Queues a running component for every list its class has an entry point for.
  void Add(MonoBehaviour& component);
  // A listed component stopped running: the next compaction drops it.
  void MarkDirty() { m_dirty = true; }
  void MergePending();
  void Compact();

  template <class F>
  void Dispatch(FrameList list, const char* method, F&& call) {
    MergePending();
    const std::vector<MonoBehaviour*>& entries = m_lists[static_cast<int>(list)];
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      MonoBehaviour* component = entries[i];
      if (!component->m_runnable) continue;
      try {
        call(*component);
      } catch (const std::exception& e) {
        LogScriptException(component, method, e.what());
      } catch (...) {
        LogScriptException(component, method, "unknown exception");
      }
    }
  }

  std::size_t size(FrameList list) const { return m_lists[static_cast<int>(list)].size(); }

 private:
  std::vector<MonoBehaviour*> m_lists[static_cast<int>(FrameList::Count)];
  std::vector<MonoBehaviour*> m_pending;
  bool m_dirty = false;
};

}  // namespace vg
