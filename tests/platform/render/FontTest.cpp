#include "platform/render/Font.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

using FontTest = EngineTest;

// The glyph's block in the font texture, as a text drawer cuts it out.
struct Block {
  int x, y, w, h;
};
Block BlockOf(const CharacterInfo& info, const Texture2D& texture) {
  const float w = static_cast<float>(texture.width());
  const float h = static_cast<float>(texture.height());
  return {static_cast<int>(w * info.uv.x), static_cast<int>((info.uv.y + info.uv.height) * h),
          static_cast<int>(info.uv.width * w), static_cast<int>(-info.uv.height * h)};
}

TEST_F(FontTest, RequestedGlyphsHaveUprightBlocksInsideAReadableTexture) {
  Ref<Font> font = Object::New<Font>("Ticker");
  CharacterInfo info;
  EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 32));
  font->RequestCharactersInTexture(u"AB ", 32);
  ASSERT_TRUE(font->GetCharacterInfo(u'A', info, 32));
  EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 20));  // another size is another glyph
  ASSERT_TRUE(font->GetCharacterInfo(u'B', info, 32));
  EXPECT_LT(info.uv.height, 0.0f);
  EXPECT_FALSE(info.flipped);
  EXPECT_EQ(info.width, 21.0f);
  const Ref<Texture2D> texture = font->texture();
  ASSERT_TRUE(texture->isReadable());
  const Block b = BlockOf(info, *texture);
  EXPECT_EQ(b.w, 20);
  EXPECT_EQ(b.h, 32);
  const std::vector<Color> pixels = texture->GetPixels(b.x, b.y, b.w, b.h);
  ASSERT_EQ(pixels.size(), 640u);
  EXPECT_EQ(pixels[0].a, 0.0f);             // the clear margin
  EXPECT_EQ(pixels[1 * 20 + 1].a, 1.0f);    // the filled inside
  EXPECT_EQ(pixels[31 * 20 + 19].a, 0.0f);  // the other corner
  ASSERT_TRUE(font->GetCharacterInfo(u' ', info, 32));
  EXPECT_EQ(info.uv.width, 0.0f);
  EXPECT_GT(info.width, 0.0f);

  font->RequestCharactersInTexture(u"C", 600);
  EXPECT_EQ(log().Count(LogLevel::Warning, "glyph size 600"), 1);
}

TEST_F(FontTest, AFullTextureGrowsAndGlyphsKeepTheirPixels) {
  Ref<Font> font = Object::New<Font>();
  std::u16string many;
  for (char16_t c = u'!'; c < u'!' + 90; ++c) many.push_back(c);
  font->RequestCharactersInTexture(u"!", 64);
  CharacterInfo first;
  ASSERT_TRUE(font->GetCharacterInfo(u'!', first, 64));
  const std::vector<Color> before = font->texture()->GetPixels(BlockOf(first, *font->texture()).x,
                                                               BlockOf(first, *font->texture()).y, 39, 64);
  font->RequestCharactersInTexture(many, 64);
  EXPECT_GT(font->texture()->width(), 256);
  EXPECT_GT(font->textureVersion(), 0);
  CharacterInfo moved;
  ASSERT_TRUE(font->GetCharacterInfo(u'!', moved, 64));
  EXPECT_LT(moved.uv.width, first.uv.width);
  const Block b = BlockOf(moved, *font->texture());
  EXPECT_EQ(font->texture()->GetPixels(b.x, b.y, b.w, b.h), before);
  for (char16_t c : many) {
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(c, info, 64));
    const Block g = BlockOf(info, *font->texture());
    EXPECT_LE(g.x + g.w, font->texture()->width());
    EXPECT_LE(g.y + g.h, font->texture()->height());
  }
}

TEST_F(FontTest, AGivenGlyphTableIsUsedAsItIs) {
  Ref<Font> font = Object::New<Font>("Fixed");
  Ref<Texture2D> atlas = Object::New<Texture2D>(64, 64);
  CharacterInfo a;
  a.index = u'a';
  a.uv = Rect(0.5f, 0.25f, 0.25f, 0.125f);
  a.width = 9.0f;
  a.flipped = true;
  font->SetCharacterInfo({a}, atlas);
  font->RequestCharactersInTexture(u"ab", 12);
  CharacterInfo info;
  ASSERT_TRUE(font->GetCharacterInfo(u'a', info, 12));
  EXPECT_TRUE(info.flipped);
  EXPECT_EQ(info.width, 9.0f);
  EXPECT_FALSE(font->GetCharacterInfo(u'b', info, 12));
  EXPECT_EQ(font->texture(), atlas);
}

TEST_F(FontTest, AFontKeptAcrossASceneLoadKeepsItsTextureAndTakesItAlongWhenDestroyed) {
  LoadScene(1, [] {});
  Ref<Font> font = Object::New<Font>("Ticker");
  Object::DontDestroyOnLoad(font);
  const Ref<Texture2D> texture = font->texture();
  LoadScene(2, [] {});
  ASSERT_TRUE(texture) << "the font outlived the scene";
  font->RequestCharactersInTexture(u"A", 16);
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(u'A', info, 16));

  Object::Destroy(font);
  Frame();
  EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace vg::test
