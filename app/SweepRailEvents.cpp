#include "SweepRailEvents.h"

#include <fmt/format.h>

#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"

namespace vg::app {

void SweepRailEvents::Reflect(ClassBuilder<SweepRailEvents>& c) {
  c.Field("rail", &SweepRailEvents::rail);
  c.Field("seconds", &SweepRailEvents::seconds);
}

void SweepRailEvents::Start() {
  if (!rail || !rail->eventList() || !rail->delayList()) {
    Debug::LogError("SweepRailEvents: no rail with event and delay lists to sweep", this);
    return;
  }
  if (!(seconds > 0.0f)) {
    Debug::LogError(fmt::format("SweepRailEvents: a sweep of {} s cannot run", seconds), this);
    return;
  }
  rail->eventList()->EventReached.Add(this, &SweepRailEvents::OnEvent);
  rail->delayList()->DelayReached.Add(this, &SweepRailEvents::OnDelay);
  rail->eventList()->SetLastPercentage(0.0f);
  rail->delayList()->SetLastPercentage(0.0f);
  m_sweeping = true;
}

void SweepRailEvents::Update() {
  if (!m_sweeping || !rail) return;
  m_elapsed += Time::deltaTime();
  m_percentage = Mathf::Min(m_elapsed / seconds, 1.0f);
  rail->CheckEvents(m_percentage);
  if (m_percentage < 1.0f) return;
  m_sweeping = false;
  RunTrace::Note("rail", fmt::format("{}: swept to the end", PlainOrQuoted(rail->gameObject().name())));
}

void SweepRailEvents::OnDestroy() {
  if (!rail) return;
  if (rail->eventList()) rail->eventList()->EventReached.Remove(this, &SweepRailEvents::OnEvent);
  if (rail->delayList()) rail->delayList()->DelayReached.Remove(this, &SweepRailEvents::OnDelay);
}

std::string SweepRailEvents::Where() const {
  return fmt::format("at {:.2f} (speed {:.2f}, field of view {:.1f})", m_percentage, rail->GetPathSpeed(m_percentage),
                     rail->GetPathFov(m_percentage));
}

void SweepRailEvents::OnEvent(const std::string& eventName) {
  RunTrace::Note("rail", fmt::format("{}: event {} {}", PlainOrQuoted(rail->gameObject().name()),
                                     PlainOrQuoted(eventName), Where()));
}

void SweepRailEvents::OnDelay(float pause) {
  RunTrace::Note("rail", fmt::format("{}: pause of {:.2f} s {}", PlainOrQuoted(rail->gameObject().name()), pause,
                                     Where()));
}

}  // namespace vg::app
