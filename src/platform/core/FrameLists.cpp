#include "platform/core/FrameLists.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"

namespace vg {
namespace {

constexpr uint32_t kEntryOf[] = {kFixedUpdate, kUpdate, kLateUpdate, kOnGUI};
constexpr int kListCount = static_cast<int>(FrameList::Count);
// MonoBehaviour::m_listed: the low bits say "in list i", the high bits "waiting to join list i".
constexpr uint8_t InBit(int list) { return static_cast<uint8_t>(1u << list); }
constexpr uint8_t PendingBit(int list) { return static_cast<uint8_t>(1u << (list + kListCount)); }
constexpr uint8_t kInMask = (1u << kListCount) - 1;

bool RunsBefore(const MonoBehaviour* a, const MonoBehaviour* b) {
  const int orderA = a->classInfo()->executionOrder;
  const int orderB = b->classInfo()->executionOrder;
  if (orderA != orderB) return orderA < orderB;
  return a->creationOrder() < b->creationOrder();
}

}  // namespace

FrameLists::FrameLists() {
  for (auto& list : m_lists) list.reserve(1024);
  m_pending.reserve(256);
}

void FrameLists::Add(MonoBehaviour& component) {
  const ClassInfo* info = component.classInfo();
  if (info == nullptr || !component.m_runnable) return;
  bool queued = false;
  for (int i = 0; i < kListCount; ++i) {
    if ((info->entryPoints & kEntryOf[i]) == 0) continue;
    if ((component.m_listed & (InBit(i) | PendingBit(i))) != 0) continue;
    component.m_listed |= PendingBit(i);
    queued = true;
  }
  if (queued) m_pending.push_back(&component);
}

void FrameLists::MergePending() {
  if (m_pending.empty()) return;
  bool sortNeeded[kListCount] = {};
  for (MonoBehaviour* component : m_pending) {
    const uint8_t pending = component->m_listed;
    component->m_listed &= kInMask;
    if (!component->alive() || !component->m_runnable) continue;
    for (int i = 0; i < kListCount; ++i) {
      if ((pending & PendingBit(i)) == 0 || (component->m_listed & InBit(i)) != 0) continue;
      std::vector<MonoBehaviour*>& list = m_lists[i];
      if (m_pending.size() <= 8) {
        list.insert(std::upper_bound(list.begin(), list.end(), component, RunsBefore), component);
      } else {
        list.push_back(component);
        sortNeeded[i] = true;
      }
      component->m_listed |= InBit(i);
    }
  }
  m_pending.clear();
  for (int i = 0; i < kListCount; ++i) {
    if (sortNeeded[i]) std::sort(m_lists[i].begin(), m_lists[i].end(), RunsBefore);
  }
}

void FrameLists::Compact() {
  MergePending();
  if (!m_dirty) return;
  m_dirty = false;
  for (int i = 0; i < kListCount; ++i) {
    std::erase_if(m_lists[i], [i](MonoBehaviour* component) {
      if (component->m_runnable && component->alive()) return false;
      component->m_listed &= static_cast<uint8_t>(~InBit(i));
      return true;
    });
  }
}

}  // namespace vg
