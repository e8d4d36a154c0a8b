#include "PlainLoop.h"

#include "platform/core/MonoBehaviour.h"

// Kept apart from the component classes so the compiler cannot see past the virtual call, as the
// engine's own loop cannot.
void CallUpdates(const std::vector<vg::MonoBehaviour*>& components) {
  for (vg::MonoBehaviour* component : components) component->Update();
}
