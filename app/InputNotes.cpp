#include "InputNotes.h"

#include "platform/core/RunTrace.h"
#include "platform/core/Time.h"

namespace vg::player {

InputNotes::InputNotes(const input::InputScript& script) {
  m_events.reserve(script.events().size());
  for (const input::InputEvent& event : script.events()) m_events.push_back(Due{event.time, Describe(event)});
}

void InputNotes::SampleInput(Engine&) {
  // Frame times are sums of float steps: an event a hair after the frame's time is still due in it.
  const double now = Time::realtimeAsDouble() + 1e-6;
  while (m_next < m_events.size() && m_events[m_next].time <= now) {
    RunTrace::Note("input", m_events[m_next].text);
    ++m_next;
  }
}

}  // namespace vg::player
