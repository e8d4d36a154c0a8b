// Culling-group evaluation over a grass-sized field of cell spheres: frustum test, distance bands and the
// change events of a camera that moves a little every frame.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/CullingGroup.h"

namespace {

using vg::BoundingSphere;
using vg::Camera;
using vg::CullingGroup;
using vg::Ref;
using vg::Vector3;

void BM_CullingGroupEvaluate(benchmark::State& state) {
  vg::Engine engine({{}, 1, false});
  const int side = static_cast<int>(state.range(0));
  Ref<Camera> camera = vg::GameObject::Create("Camera")->AddComponent<Camera>();
  auto spheres = std::make_shared<std::vector<BoundingSphere>>();
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      spheres->push_back(
          {Vector3(static_cast<float>(x) * 8.0f - 200.0f, 0.0f, static_cast<float>(z) * 8.0f), 8.5f});
    }
  }
  Ref<CullingGroup> group = vg::Object::New<CullingGroup>();
  group->SetTargetCamera(camera);
  group->SetBoundingSpheres(spheres);
  const float distances[] = {60.0f, 120.0f};
  group->SetBoundingDistances(distances);
  long changes = 0;
  group->onStateChanged.Add([&changes](const vg::CullingGroupEvent&) { ++changes; });
  float z = 0.0f;
  for (auto _ : state) {
    z += 0.5f;
    if (z > 100.0f) z = 0.0f;
    camera->transform().SetPosition(Vector3(0.0f, 2.0f, z));
    group->SetDistanceReferencePoint(camera->transform().position());
    CullingGroup::EvaluateAll();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
  state.counters["changes_per_frame"] =
      benchmark::Counter(static_cast<double>(changes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CullingGroupEvaluate)->Arg(32)->Arg(64);

}  // namespace
