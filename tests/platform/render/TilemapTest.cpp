#include "platform/render/Tilemap.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

class GrassTile final : public TileBase {};
class WaterTile final : public TileBase {};

using TilemapTest = EngineTest;

TEST_F(TilemapTest, BoundsHoldEveryTiledCellAndShrinkWhenTheEdgeCellsEmpty) {
  Ref<Tilemap> map = Spawn<Tilemap>("Map");
  EXPECT_EQ(map->cellBounds(), BoundsInt());

  Ref<GrassTile> grass = Object::New<GrassTile>();
  map->SetTile({2, -1, 0}, grass);
  EXPECT_EQ(map->cellBounds(), BoundsInt({2, -1, 0}, {1, 1, 1}));
  map->SetTile({-3, 4, 1}, grass);
  EXPECT_EQ(map->origin(), Vector3Int(-3, -1, 0));
  EXPECT_EQ(map->size(), Vector3Int(6, 6, 2));
  EXPECT_TRUE(map->cellBounds().Contains({2, 4, 1}));
  EXPECT_FALSE(map->cellBounds().Contains({3, 4, 1}));

  map->SetTile({-3, 4, 1}, {});
  EXPECT_EQ(map->cellBounds(), BoundsInt({2, -1, 0}, {1, 1, 1}));
  map->SetTile({2, -1, 0}, {});
  EXPECT_EQ(map->cellBounds(), BoundsInt());
  EXPECT_EQ(map->tileCount(), 0);

  // A cell with no successor cannot be part of a box that ends one past it.
  map->SetTile({2147483647, 0, 0}, grass);
  EXPECT_EQ(map->tileCount(), 0);
  EXPECT_EQ(log().Count(LogLevel::Warning, "outside the grid"), 1);
}

TEST_F(TilemapTest, ACellThatWouldStretchTheBoundsPastTheIntRangeIsRefused) {
  Ref<Tilemap> map = Spawn<Tilemap>("Map");
  Ref<GrassTile> grass = Object::New<GrassTile>();
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  map->SetTile({kLowest, 0, 0}, grass);
  map->SetTile({-2, 0, 0}, grass);
  EXPECT_EQ(map->size(), Vector3Int(kHighest, 1, 1)) << "the widest box there is";
  map->SetTile({-1, 0, 0}, grass);
  map->SetTile({-2, kLowest, 0}, grass);
  map->SetTile({-2, 3, 0}, grass);
  EXPECT_EQ(map->tileCount(), 3);
  EXPECT_FALSE(map->HasTile({-1, 0, 0}));
  EXPECT_FALSE(map->HasTile({-2, kLowest, 0}));
  EXPECT_EQ(map->cellBounds(), BoundsInt({kLowest, 0, 0}, {kHighest, 4, 1}));
  EXPECT_EQ(log().Count(LogLevel::Warning, "outside the grid"), 2);
}

TEST_F(TilemapTest, TypedLookupsGiveNoneForOtherKindsEmptyCellsAndDestroyedTiles) {
  Ref<Tilemap> map = Spawn<Tilemap>("Map");
  Ref<GrassTile> grass = Object::New<GrassTile>();
  Ref<WaterTile> water = Object::New<WaterTile>();
  map->SetTile({0, 0, 0}, grass);
  map->SetTile({1, 0, 0}, water);

  EXPECT_EQ(map->GetTile<GrassTile>({0, 0, 0}), grass);
  EXPECT_FALSE(map->GetTile<GrassTile>({1, 0, 0}));
  EXPECT_EQ(map->GetTile<TileBase>({1, 0, 0}), water);
  EXPECT_FALSE(map->GetTile<GrassTile>({0, 0, 1}));
  EXPECT_FALSE(map->HasTile({5, 5, 0}));

  Object::DestroyImmediate(grass);
  EXPECT_FALSE(map->GetTile<GrassTile>({0, 0, 0}));
  EXPECT_FALSE(map->HasTile({0, 0, 0}));
}

}  // namespace
}  // namespace vg::test
