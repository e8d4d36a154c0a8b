#include "platform/render/Gizmos.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

using GizmosTest = EngineTest;

TEST_F(GizmosTest, DrawsKeepTheColourOfTheirCallAndLastOneFrame) {
  Gizmos::SetColor(Color(1, 0, 0, 1));
  Gizmos::DrawSphere({1, 2, 3}, 0.04f);
  Gizmos::SetColor(Color(0, 0, 1, 1));
  Gizmos::DrawLine({0, 0, 0}, {0, 1, 0});

  ASSERT_EQ(Gizmos::draws().size(), 2u);
  EXPECT_EQ(Gizmos::draws()[0].shape, GizmoShape::Sphere);
  EXPECT_EQ(Gizmos::draws()[0].from, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(Gizmos::draws()[0].radius, 0.04f);
  EXPECT_EQ(Gizmos::draws()[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(Gizmos::draws()[1].color, Color(0, 0, 1, 1));
  EXPECT_EQ(Gizmos::draws()[1].to, Vector3(0, 1, 0));

  Frame();
  EXPECT_TRUE(Gizmos::draws().empty());
  Restart();
  EXPECT_EQ(Gizmos::color(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace vg::test
