// The engine core's costs, side by side with what they replace: frame dispatch against a plain loop of
// virtual calls, a Ref dereference against a raw pointer (and both in turns, with their ratio), a
// coroutine resume, and heap allocations per frame of a running scene and per effect played with its
// children (the target is none after warm-up).
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "PlainLoop.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleSystem.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counting replacements of the global allocation functions (malloc-backed, so the pairing is ours).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using vg::Engine;
using vg::GameObject;
using vg::Ref;

constexpr int kComponents = 10000;
constexpr int kRoutines = 1000;
constexpr float kDt = 0.02f;

class Ticker : public vg::MonoBehaviour {
 public:
  void Update() override { ++ticks; }
  vg::Coroutine Wait() {
    while (true) co_await vg::WaitForSeconds{1000.0f};
  }
  vg::Coroutine EveryFrame() {
    while (true) co_await vg::NextFrame{};
  }
  long ticks = 0;
};

std::vector<Ref<Ticker>> MakeScene(int count) {
  std::vector<Ref<Ticker>> tickers;
  tickers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) tickers.push_back(GameObject::Create("Ticker")->AddComponent<Ticker>());
  return tickers;
}

void BM_FrameDispatchUpdate(benchmark::State& state) {
  Engine engine({{}, 1, false});
  auto tickers = MakeScene(kComponents);
  engine.Frame(kDt);
  for (auto _ : state) engine.Frame(kDt);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameDispatchUpdate);

// The same objects, called straight through their virtual Update.
void BM_PlainVirtualLoop(benchmark::State& state) {
  Engine engine({{}, 1, false});
  auto tickers = MakeScene(kComponents);
  std::vector<vg::MonoBehaviour*> pointers;
  for (const Ref<Ticker>& t : tickers) pointers.push_back(t.get());
  for (auto _ : state) {
    CallUpdates(pointers);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_RefDereference(benchmark::State& state) {
  Engine engine({{}, 1, false});
  auto tickers = MakeScene(kComponents);
  for (auto _ : state) {
    long sum = 0;
    for (const Ref<Ticker>& t : tickers) sum += t->ticks;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RefDereference);

void BM_RawPointerDereference(benchmark::State& state) {
  Engine engine({{}, 1, false});
  auto tickers = MakeScene(kComponents);
  std::vector<Ticker*> raw;
  for (const Ref<Ticker>& t : tickers) raw.push_back(t.get());
  for (auto _ : state) {
    long sum = 0;
    for (Ticker* t : raw) sum += t->ticks;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RawPointerDereference);

// Both loops in turns over the same objects, so that a loaded machine slows them alike; the ratio is
// the figure to hold (at most 2).
void BM_RefOverRawPointer(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Engine engine({{}, 1, false});
  auto tickers = MakeScene(kComponents);
  std::vector<Ticker*> raw;
  for (const Ref<Ticker>& t : tickers) raw.push_back(t.get());
  Clock::duration throughRef{};
  Clock::duration throughRaw{};
  for (auto _ : state) {
    long sum = 0;
    const auto t0 = Clock::now();
    for (const Ref<Ticker>& t : tickers) sum += t->ticks;
    benchmark::DoNotOptimize(sum);
    const auto t1 = Clock::now();
    for (Ticker* t : raw) sum += t->ticks;
    benchmark::DoNotOptimize(sum);
    throughRef += t1 - t0;
    throughRaw += Clock::now() - t1;
  }
  const auto nanos = [&](Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["ref_ns"] = nanos(throughRef);
  state.counters["raw_ns"] = nanos(throughRaw);
  state.counters["ratio"] = nanos(throughRef) / nanos(throughRaw);
}
BENCHMARK(BM_RefOverRawPointer);

void BM_CoroutineResume(benchmark::State& state) {
  Engine engine({{}, 1, false});
  Ref<Ticker> owner = GameObject::Create("Owner")->AddComponent<Ticker>();
  for (int i = 0; i < kRoutines; ++i) owner->StartCoroutine(owner->EveryFrame());
  engine.Frame(kDt);
  for (auto _ : state) engine.Frame(kDt);
  state.SetItemsProcessed(state.iterations() * kRoutines);  // items/s: resumes per second
}
BENCHMARK(BM_CoroutineResume);

void BM_AllocationsPerFrame(benchmark::State& state) {
  Engine engine({{}, 1, false});
  auto tickers = MakeScene(kComponents);
  for (int i = 0; i < kRoutines; ++i) {
    Ticker& t = *tickers[static_cast<std::size_t>(i)];
    t.StartCoroutine(i % 2 == 0 ? t.Wait() : t.EveryFrame());
  }
  for (int i = 0; i < 10; ++i) engine.Frame(kDt);  // warm-up
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    engine.Frame(kDt);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1));
}
BENCHMARK(BM_AllocationsPerFrame);

// An effect with children played every frame, as the player's energy draw does.
void BM_ParticlePlayWithChildrenAllocations(benchmark::State& state) {
  Engine engine({{}, 1, false});
  Ref<GameObject> root = GameObject::Create("Effect");
  Ref<vg::ParticleSystem> system = root->AddComponent<vg::ParticleSystem>();
  for (int i = 0; i < 4; ++i) {
    Ref<GameObject> child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<vg::ParticleSystem>();
  }
  engine.Frame(kDt);
  system->Play();
  long allocations = 0;
  long plays = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    system->Play();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++plays;
  }
  state.counters["allocations_per_play"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(plays > 0 ? plays : 1));
}
BENCHMARK(BM_ParticlePlayWithChildrenAllocations);

}  // namespace

BENCHMARK_MAIN();
