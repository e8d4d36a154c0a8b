#include "platform/render/CullingGroup.h"

#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

// Moves sphere 0 in LateUpdate and logs what the group reports in the same frame.
class SphereMover : public MonoBehaviour {
 public:
  void LateUpdate() override {
    if (moveTo) (*spheres)[0].position = *moveTo;
    moveTo.reset();
  }
  CullingGroup::Spheres spheres;
  std::optional<Vector3> moveTo;
};

// A camera at the origin looking down +z and a group of three spheres in front of it at 5, 15 and 30,
// with bands split at 10 and 20.
class CullingGroupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = Spawn<Camera>("Camera");
    spheres = std::make_shared<std::vector<BoundingSphere>>(
        std::vector<BoundingSphere>{{{0, 0, 5}, 1.0f}, {{0, 0, 15}, 1.0f}, {{0, 0, 30}, 1.0f}});
    group = Object::New<CullingGroup>();
    group->SetTargetCamera(camera);
    group->SetBoundingSpheres(spheres);
    group->SetBoundingDistances(distances);
    group->onStateChanged.Add([this](const CullingGroupEvent& e) { events.push_back(e); });
  }

  std::vector<int> Band(int band, std::optional<bool> visible = {}) {
    std::array<int, 8> result{};
    const int n =
        visible ? group->QueryIndices(*visible, band, result, 0) : group->QueryIndices(band, result, 0);
    return {result.begin(), result.begin() + n};
  }

  const std::array<float, 2> distances{10.0f, 20.0f};
  Ref<Camera> camera;
  CullingGroup::Spheres spheres;
  Ref<CullingGroup> group;
  std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroupTest, ReportsEverySphereUntilTheFirstEvaluationThenItsBands) {
  EXPECT_EQ(Band(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Band(2, false), (std::vector<int>{0, 1, 2}));

  Frame();
  EXPECT_TRUE(group->evaluated());
  EXPECT_EQ(Band(0), std::vector<int>{0});
  EXPECT_EQ(Band(1), std::vector<int>{1});
  EXPECT_EQ(Band(2, true), std::vector<int>{2});
  EXPECT_TRUE(Band(2, false).empty());
  // Every sphere starts invisible in the last band; all three became visible.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(events[2].hasBecomeVisible());
  EXPECT_EQ(events[2].previousDistance, 2);
  EXPECT_EQ(events[2].currentDistance, 2);
  EXPECT_EQ(events[0].currentDistance, 0);

  events.clear();
  Frame();
  EXPECT_TRUE(events.empty()) << "nothing changed";
}

TEST_F(CullingGroupTest, AMovedSphereFiresOneChangeInTheFrameItMovedAfterLateUpdate) {
  Frame();
  events.clear();
  Ref<SphereMover> mover = Spawn<SphereMover>("Mover");
  mover->spheres = spheres;
  mover->moveTo = Vector3(0, 0, 25);  // far band, still in view
  Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].index, 0);
  EXPECT_EQ(events[0].previousDistance, 0);
  EXPECT_EQ(events[0].currentDistance, 2);
  EXPECT_TRUE(events[0].isVisible && events[0].wasVisible);
  EXPECT_EQ(Band(2), (std::vector<int>{0, 2}));

  events.clear();
  (*spheres)[0].position = Vector3(0, 0, -25);  // behind the camera: out of view
  Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].hasBecomeInvisible());
  EXPECT_FALSE(group->IsVisible(0));
}

TEST_F(CullingGroupTest, DistancesAreToTheSurfaceFromTheReferencePointAndVisibilityCanBeSet) {
  (*spheres)[1].radius = 6.0f;  // surface at 9 from the origin: band 0
  group->SetDistanceReferencePoint(Vector3(0, 0, 0));
  group->SetVisibilityTest([](const BoundingSphere&, int index) { return index != 0; });
  Frame();
  EXPECT_EQ(Band(0), (std::vector<int>{0, 1}));
  EXPECT_EQ(Band(0, true), std::vector<int>{1});
  group->SetDistanceReferencePoint(Vector3(0, 0, 30));
  Frame();
  EXPECT_EQ(Band(0), (std::vector<int>{1, 2}));
}

TEST_F(CullingGroupTest, BadCountsDistancesAndIndicesChangeNothingAndWarn) {
  Frame();
  EXPECT_FALSE(group->SetBoundingSphereCount(4));
  EXPECT_FALSE(group->SetBoundingSphereCount(-1));
  const std::array<float, 2> descending{20.0f, 10.0f};
  EXPECT_FALSE(group->SetBoundingDistances(descending));
  EXPECT_EQ(group->bandCount(), 3);
  std::array<int, 4> result{-7, -7, -7, -7};
  EXPECT_EQ(group->QueryIndices(0, result, 4), 0);
  EXPECT_EQ(result[0], -7);
  EXPECT_FALSE(group->IsVisible(3));
  EXPECT_EQ(log().Count(LogLevel::Warning), 5);

  // A result array shorter than the matches takes what fits.
  std::array<int, 1> one{};
  EXPECT_EQ(group->QueryIndices(true, 2, one, 0), 1);
  EXPECT_EQ(one[0], 2);
  EXPECT_EQ(group->QueryIndices(false, 2, one, 0), 0);
  EXPECT_TRUE(group->SetBoundingSphereCount(2));
  spheres->resize(1);  // the caller shrank the array: only what is there is read
  Frame();
  EXPECT_EQ(Band(0), std::vector<int>{0});
}

TEST_F(CullingGroupTest, ADisposedGroupOrOneWithoutCameraIsNotEvaluated) {
  group->SetTargetCamera({});
  Frame();
  EXPECT_FALSE(group->evaluated());
  EXPECT_TRUE(events.empty());
  group->SetTargetCamera(camera);
  group->Dispose();
  Frame();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(group->boundingSphereCount(), 0);
}

TEST_F(CullingGroupTest, AGroupDestroyedByItsChangeHandlerRaisesNoMoreChanges) {
  group->onStateChanged.Add([this](const CullingGroupEvent&) { Object::DestroyImmediate(group); });
  Frame();
  ASSERT_EQ(events.size(), 1u) << "three spheres changed, but the group died at the first";
  EXPECT_EQ(events[0].index, 0);
  EXPECT_FALSE(group);
  Frame();
  EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace vg::test
