// Any bytes as a bindings text: read or rejected with a log line, never a crash; what a set holds after
// it comes back the same through a save and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/input/PlayerActionSet.h"

namespace {

struct Actions : vg::input::PlayerActionSet {
  vg::input::PlayerAction& jump = CreatePlayerAction("jump");
  vg::input::PlayerAction& pause = CreatePlayerAction("pause");
  vg::input::PlayerAction& odd = CreatePlayerAction("odd % name\n");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  vg::Debug::SetPrintToStderr(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Actions first;
  first.jump.AddDefaultBinding({vg::input::Key::Space});
  first.Load(text);
  const std::string saved = first.Save();
  Actions second;
  if (!second.Load(saved) || second.Save() != saved) std::abort();
  return 0;
}
