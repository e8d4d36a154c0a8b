#include "platform/core/RoutineCapture.h"

#include <algorithm>

#include "platform/core/MonoBehaviour.h"

namespace vg {
namespace {

std::vector<RoutineCapture*>& Captures() {
  static std::vector<RoutineCapture*> captures;
  return captures;
}

}  // namespace

RoutineCapture::RoutineCapture() { Captures().push_back(this); }

RoutineCapture::~RoutineCapture() {
  auto& captures = Captures();
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> RoutineCapture::NamesOn(const MonoBehaviour& owner) const {
  std::vector<std::string> names;
  for (const StartedRoutine& routine : m_started) {
    if (routine.ownerInstanceId == owner.GetInstanceID()) names.push_back(routine.name);
  }
  return names;
}

void RoutineCapture::Note(const MonoBehaviour& owner, std::string_view name, const Value& argument) {
  for (RoutineCapture* capture : Captures()) {
    capture->m_started.push_back(
        StartedRoutine{std::string(owner.typeName()), owner.GetInstanceID(), std::string(name), argument});
  }
}

}  // namespace vg
