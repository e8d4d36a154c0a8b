// The animation step's cost per frame: animators advancing looping states, with and without a clip
// event to deliver each pass, and audio sources asked whether they still play.
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"

namespace {

using vg::Engine;
using vg::GameObject;
using vg::Ref;

constexpr float kDt = 0.02f;

class Footsteps : public vg::MonoBehaviour {
 public:
  static void Reflect(vg::ClassBuilder<Footsteps>& c) { c.Method("Step", &Footsteps::Step); }
  void Step(int foot) { steps += foot; }
  long steps = 0;
};

Ref<vg::AnimatorController> WalkController(bool withEvent) {
  vg::AnimatorControllerData data;
  vg::AnimatorState& walk = data.states.emplace_back();
  walk.name = "Walk";
  walk.length = 0.1f;
  walk.loop = true;
  if (withEvent) {
    vg::AnimationEvent& step = walk.events.emplace_back();
    step.time = 0.05f;
    step.functionName = "Step";
    step.intParameter = 1;
  }
  return vg::Object::New<vg::AnimatorController>(std::move(data));
}

void BM_AnimatorsFrame(benchmark::State& state) {
  Engine engine({{}, 1, true});
  const Ref<vg::AnimatorController> controller = WalkController(state.range(1) != 0);
  for (int i = 0; i < state.range(0); ++i) {
    Ref<GameObject> object = GameObject::Create("Walker");
    object->AddComponent<Footsteps>();
    object->AddComponent<vg::Animator>()->SetRuntimeAnimatorController(controller);
  }
  for (int i = 0; i < 10; ++i) engine.Frame(kDt);
  for (auto _ : state) engine.Frame(kDt);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsFrame)->Args({500, 0})->Args({500, 1});

void BM_AudioSourceIsPlaying(benchmark::State& state) {
  Engine engine({{}, 1, true});
  Ref<vg::AudioClip> clip = vg::Object::New<vg::AudioClip>(1000.0f);
  Ref<vg::AudioSource> source = GameObject::Create("Speaker")->AddComponent<vg::AudioSource>();
  source->SetClip(clip);
  source->Play();
  for (int i = 0; i < 8; ++i) source->PlayOneShot(clip);
  for (auto _ : state) benchmark::DoNotOptimize(source->isPlaying());
}
BENCHMARK(BM_AudioSourceIsPlaying);

}  // namespace
