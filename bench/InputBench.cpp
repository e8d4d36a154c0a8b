// The cost of sampling input each frame: the raw keys, a controller and an action set the size of the
// game's (27 named and 5 one-axis actions with key, mouse and controller bindings), with keys going
// down and up every few frames.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Core.h"
#include "platform/input/InputModule.h"
#include "platform/input/PlayerActionSet.h"

namespace {

using namespace vg::input;

struct GameSizedSet : PlayerActionSet {
  GameSizedSet() {
    std::vector<PlayerAction*> named;
    for (int i = 0; i < 27; ++i) {
      PlayerAction& action = CreatePlayerAction("action" + std::to_string(i));
      action.AddDefaultBinding({static_cast<Key>(static_cast<int>(Key::A) + i % 26)});
      action.AddDefaultBinding(static_cast<InputControlType>(1 + i % 22));
      if (i % 9 == 0) action.AddDefaultBinding(Mouse::LeftButton);
      named.push_back(&action);
    }
    for (int i = 0; i < 5; ++i) CreateOneAxisPlayerAction(*named[2 * i], *named[2 * i + 1]);
  }
};

void BM_SampleInputGameSizedSet(benchmark::State& state) {
  vg::Engine engine;
  GameSizedSet set;
  ScriptedInput& input = engine.FindModule<InputModule>()->scripted();
  const InputDevicePtr pad = input.AttachController("Bench Pad");
  int frame = 0;
  for (auto _ : state) {
    if (frame % 4 == 0) input.Tap(KeyCode::D);
    if (frame % 6 == 0) input.Tap(pad, InputControlType::Action1);
    engine.Frame(0.02f);
    ++frame;
    benchmark::DoNotOptimize(set.lastInputType());
  }
}
BENCHMARK(BM_SampleInputGameSizedSet);

}  // namespace
