#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/input/InputScript.h"

namespace vg::player {

// Until a scripted input device replays the script, the run notes each event as it comes due, where
// the frame samples its input.
class InputNotes : public EngineModule {
 public:
  explicit InputNotes(const input::InputScript& script);
  void SampleInput(Engine&) override;

 private:
  struct Due {
    double time;
    std::string text;
  };
  std::vector<Due> m_events;
  std::size_t m_next = 0;
};

}  // namespace vg::player
