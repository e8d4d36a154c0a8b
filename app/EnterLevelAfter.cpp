#include "EnterLevelAfter.h"

#include <fmt/format.h>

#include "EnterLevel.h"

namespace vg::app {

void EnterLevelAfter::Reflect(ClassBuilder<EnterLevelAfter>& c) {
  c.Field("seconds", &EnterLevelAfter::seconds);
  c.Field("buildIndex", &EnterLevelAfter::buildIndex);
  c.Method("Enter", &EnterLevelAfter::Enter);
}

void EnterLevelAfter::Start() { Invoke("Enter", seconds); }

void EnterLevelAfter::Enter() {
  if (!EnterLevel(buildIndex)) {
    Debug::LogError(
        fmt::format("EnterLevelAfter: no PersistentSession runs; scene {} is not entered", buildIndex), this);
  }
}

}  // namespace vg::app
