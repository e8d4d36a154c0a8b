#include "platform/store/Achievement.h"

#include <fmt/format.h>

#include "platform/core/RunTrace.h"
#include "platform/store/HeadlessStore.h"

namespace vg::store {

bool Achievement::Trigger(bool apply) const {
  HeadlessStore::Record(fmt::format("Achievement({}).Trigger({})", m_name, apply));
  if (!HeadlessStore::running()) return false;
  if (HeadlessStore::Unlock(m_name)) RunTrace::Note("achievement", m_name);
  return true;
}

bool Achievement::State() const {
  HeadlessStore::Record(fmt::format("Achievement({}).State()", m_name));
  return HeadlessStore::running() && HeadlessStore::IsUnlocked(m_name);
}

}  // namespace vg::store
