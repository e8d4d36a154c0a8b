#include "levels/ZoneRoutineHost.h"

#include <fmt/format.h>

#include "platform/core/Core.h"

namespace vg {

void ZoneRoutineHost::Reflect(ClassBuilder<ZoneRoutineHost>& c) {
  c.Field("lastReceived", &ZoneRoutineHost::lastReceived);
  c.Coroutine(kReceiveRoutine, &ZoneRoutineHost::ReceiveRoutine);
}

Coroutine ZoneRoutineHost::ReceiveRoutine(Ref<Transform> received) {
  lastReceived = received;
  RunTrace::Note("zone", fmt::format("{} received {}", gameObject().name(),
                                     received ? received->gameObject().name() : std::string("nothing")));
  co_return;
}

}  // namespace vg
