#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
class CameraRailPath;
}  // namespace vg

namespace vg::app {

// Sweeps `rail`'s percentage from 0 to 1 over `seconds` through its crossing checks, so that its event
// keys act and its delay keys raise their pauses; notes each list event and each pause in the trace
// with the rail's speed and field of view there. Stands in until a rail animator plays the bundled
// rails.
class SweepRailEvents : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SweepRailEvents>& c);
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Ref<CameraRailPath> rail;
  float seconds = 4.0f;

 private:
  void OnEvent(const std::string& eventName);
  void OnDelay(float pause);
  std::string Where() const;

  float m_elapsed = 0.0f;
  float m_percentage = 0.0f;
  bool m_sweeping = false;
};

}  // namespace vg::app
