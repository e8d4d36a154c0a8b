// Loading a scene file against parsing the same JSON alone.
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Core.h"
#include "platform/core/SceneDocument.h"

namespace {

class BenchSpinner : public vg::MonoBehaviour {
 public:
  static void Reflect(vg::ClassBuilder<BenchSpinner>& c) {
    c.Field("speed", &BenchSpinner::speed);
    c.Field("axis", &BenchSpinner::axis);
  }
  float speed = 0.0f;
  vg::Vector3 axis;
};

class BenchLabel : public vg::MonoBehaviour {
 public:
  static void Reflect(vg::ClassBuilder<BenchLabel>& c) {
    c.Field("text", &BenchLabel::text);
    c.Field("size", &BenchLabel::size);
  }
  std::string text;
  int size = 0;
};

class BenchLink : public vg::MonoBehaviour {
 public:
  static void Reflect(vg::ClassBuilder<BenchLink>& c) {
    c.Field("target", &BenchLink::target);
    c.Field("spinner", &BenchLink::spinner);
  }
  vg::Ref<vg::GameObject> target;
  vg::Ref<BenchSpinner> spinner;
};

// 5,000 objects in trees of ten, three components each, with references across the file.
std::string MakeScene(int objects) {
  std::string text = "{\"objects\": [\n";
  for (int i = 1; i <= objects; ++i) {
    const int parent = i % 10 == 1 ? 0 : i - 1;
    const int other = (i * 7919) % objects + 1;
    text += fmt::format(
        R"({{"id": {0}, "name": "Object{0}", "layer": {1}, "transform": {{"position": [{2}, 1.5, -3.25], )"
        R"("rotation": [0, {3}, 0], "parent": {4}}}, "components": [)"
        R"({{"type": "BenchSpinner", "fields": {{"speed": {5}, "axis": [0, 1, 0]}}}}, )"
        R"({{"type": "BenchLabel", "fields": {{"text": "label {0}", "size": {6}}}}}, )"
        R"({{"type": "BenchLink", "fields": {{"target": {{"ref": {7}}}, "spinner": {{"ref": {7}, "component": "BenchSpinner"}}}}}}]}}{8})",
        i, i % 32, i * 0.5, i % 360, parent, i * 0.01, i % 50, other, i == objects ? "\n" : ",\n");
  }
  return text + "]}\n";
}

const std::string& Scene() {
  static const std::string text = MakeScene(5000);
  return text;
}

void BM_ParseSceneJsonAlone(benchmark::State& state) {
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::parse(Scene());
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Scene().size()));
}
BENCHMARK(BM_ParseSceneJsonAlone)->Unit(benchmark::kMillisecond);

// Parse, check and create and wake every object, as a scene load does (the unload of the previous copy is
// outside the timing).
void BM_LoadScene5000Objects(benchmark::State& state) {
  vg::Debug::SetPrintToStderr(false);
  vg::Registry::Instance().Register<BenchSpinner>("BenchSpinner");
  vg::Registry::Instance().Register<BenchLabel>("BenchLabel");
  vg::Registry::Instance().Register<BenchLink>("BenchLink");
  vg::Engine engine(vg::EngineOptions{std::filesystem::temp_directory_path() / "vellumgate-bench", 1, false});
  for (auto _ : state) {
    std::string error;
    std::optional<vg::SceneDocument> document = vg::SceneDocument::Parse(Scene(), "bench.scene", error);
    if (!document) {
      state.SkipWithError(error.c_str());
      break;
    }
    std::vector<vg::Ref<vg::GameObject>> roots = document->Instantiate();
    state.PauseTiming();
    for (const auto& root : roots) vg::Object::DestroyImmediate(root);
    engine.Frame(0.02f);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Scene().size()));
}
BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
