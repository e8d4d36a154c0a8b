#include "platform/core/LayerMask.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vg {
namespace {

class LayerMaskTest : public testing::Test {
 protected:
  void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, BuiltInNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("water"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, NamesCanBeSetAndMasksBuiltFromThem) {
  LayerMask::SetLayerName(12, "Ground");
  LayerMask::SetLayerName(31, "Top");
  LayerMask::SetLayerName(32, "Ignored");
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 12);
  EXPECT_EQ(LayerMask::NameToLayer("Ignored"), -1);
  EXPECT_EQ(LayerMask::GetMask("Ground"), 4096);
  EXPECT_EQ(LayerMask::GetMask("Default", "Water", "Nope"), 17);
  EXPECT_EQ(LayerMask::GetMask("Top"), INT32_MIN);
  EXPECT_EQ(LayerMask::GetMask(), 0);
}

TEST_F(LayerMaskTest, ConvertsToAndFromInt) {
  const LayerMask mask = 0x1000 | 0x200;
  const int asInt = mask;
  EXPECT_EQ(asInt, 4608);
  EXPECT_TRUE((mask & (1 << 12)) != 0);
  EXPECT_EQ(LayerMask{}.value, 0);
}

}  // namespace
}  // namespace vg
