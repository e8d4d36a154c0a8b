// Camera rails: a position query by percentage (one table lookup and one curve) against the bare cubic
// it ends in, and the rebuild of a 20-point rail's tables, which runs only outside play.
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/RegisterCameraComponents.h"
#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/PathMath.h"
#include "platform/core/Core.h"

namespace {

using vg::CameraRailControlPoint;
using vg::CameraRailPath;
using vg::Ref;
using vg::Vector3;

// A winding rail of `points` points, 10 units apart, built in one rebuild.
Ref<CameraRailPath> WindingRail(int points) {
  Ref<vg::GameObject> object = vg::GameObject::Create("Rail");
  object->SetActive(false);
  Ref<CameraRailPath> rail = object->AddComponent<CameraRailPath>();
  rail->initialised = true;
  object->SetActive(true);
  for (int i = 0; i < points; ++i) {
    Ref<CameraRailControlPoint> point = object->AddComponent<CameraRailControlPoint>();
    point->localPosition = {10.0f * static_cast<float>(i), (i % 2) * 3.0f, (i % 3) * 2.0f};
    point->forwardControlPoint = {3, 1, 0};
    rail->controlPoints.push_back(point);
  }
  rail->RecalculateStoredValues();
  return rail;
}

void BM_RailPositionByPercentage(benchmark::State& state) {
  vg::RegisterCameraComponents(vg::Registry::Instance());
  vg::Engine engine({{}, 1, true});
  const Ref<CameraRailPath> rail = WindingRail(4);
  float p = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rail->GetPathPosition(p));
    p = p >= 0.99f ? 0.0f : p + 0.001f;
  }
}
BENCHMARK(BM_RailPositionByPercentage);

void BM_BareCubicBezier(benchmark::State& state) {
  const Vector3 a{0, 0, 0}, b{3, 1, 0}, c{7, 2, 0}, d{10, 3, 2};
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vg::PathMath::CubicBezier(t, a, b, c, d));
    t = t >= 0.99f ? 0.0f : t + 0.001f;
  }
}
BENCHMARK(BM_BareCubicBezier);

void BM_RailRebuildTwentyPoints(benchmark::State& state) {
  vg::RegisterCameraComponents(vg::Registry::Instance());
  vg::Engine engine({{}, 1, true});
  const Ref<CameraRailPath> rail = WindingRail(20);
  rail->autoResolution = false;
  for (auto _ : state) {
    rail->RecalculateStoredValues();
    benchmark::DoNotOptimize(rail->storedValueCount());
  }
  state.counters["entries"] = static_cast<double>(rail->storedValueCount());
}
BENCHMARK(BM_RailRebuildTwentyPoints)->Unit(benchmark::kMillisecond);

}  // namespace
