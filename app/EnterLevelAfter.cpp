#include "EnterLevelAfter.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "EnterLevel.h"

namespace vg::app {

void EnterLevelAfter::Reflect(ClassBuilder<EnterLevelAfter>& c) {
  c.Field("seconds", &EnterLevelAfter::seconds);
  c.Field("buildIndex", &EnterLevelAfter::buildIndex);
  c.Method(kEnter, &EnterLevelAfter::Enter);
}

void EnterLevelAfter::Start() { Invoke(kEnter, seconds); }

void EnterLevelAfter::Enter() {
  if (!EnterLevel(buildIndex)) {
    Debug::LogError(
        fmt::format("EnterLevelAfter: no PersistentSession runs; scene {} is not entered", buildIndex), this);
  }
}

}  // namespace vg::app
