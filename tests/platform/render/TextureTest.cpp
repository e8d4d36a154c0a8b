#include "platform/render/Texture2D.h"

#include <cmath>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

using TextureTest = EngineTest;

struct FormatCase {
  TextureFormat format;
  Color written;
  Color read;
};

TEST_F(TextureTest, EachFormatStoresWhatItsChannelsHold) {
  const Color c(0.31f, 1.7f, -0.2f, 0.5f);
  const float q3 = 79.0f / 255.0f;
  const float q5 = 128.0f / 255.0f;  // 127.5 rounds to even
  const FormatCase cases[] = {
      {TextureFormat::RGBA32, c, {q3, 1.0f, 0.0f, q5}},
      {TextureFormat::ARGB32, c, {q3, 1.0f, 0.0f, q5}},
      {TextureFormat::RGB24, c, {q3, 1.0f, 0.0f, 1.0f}},
      {TextureFormat::Alpha8, c, {1.0f, 1.0f, 1.0f, q5}},
      {TextureFormat::R8, c, {q3, 0.0f, 0.0f, 1.0f}},
      {TextureFormat::RGBAFloat, c, c},
      {TextureFormat::RGBAHalf, Color(0.5f, 2.0f, -1.0f, 1.0f / 3.0f),
       Color(0.5f, 2.0f, -1.0f, 0.333251953f)},
  };
  for (const FormatCase& fc : cases) {
    SCOPED_TRACE(FormatName(fc.format));
    Ref<Texture2D> t = Object::New<Texture2D>(3, 2, fc.format, false);
    t->SetPixel(2, 1, fc.written);
    const Color got = t->GetPixel(2, 1);
    EXPECT_FLOAT_EQ(got.r, fc.read.r);
    EXPECT_FLOAT_EQ(got.g, fc.read.g);
    EXPECT_FLOAT_EQ(got.b, fc.read.b);
    EXPECT_FLOAT_EQ(got.a, fc.read.a);
    EXPECT_EQ(t->GetRawTextureData().size(), 6 * CodecOf(fc.format).bytesPerPixel);
  }
  // ARGB32 keeps alpha first in memory.
  Ref<Texture2D> argb = Object::New<Texture2D>(1, 1, TextureFormat::ARGB32, false);
  argb->SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(argb->GetRawTextureData()[0], 0);
  EXPECT_EQ(argb->GetRawTextureData()[1], 255);
}

TEST_F(TextureTest, PixelArraysRunInRowsFromTheBottomAndBlocksLandWhereAsked) {
  Ref<Texture2D> t = Object::New<Texture2D>(4, 3, TextureFormat::RGBAFloat, false);
  std::vector<Color> all(12);
  for (int i = 0; i < 12; ++i) all[static_cast<std::size_t>(i)] = Color(static_cast<float>(i), 0, 0, 1);
  ASSERT_TRUE(t->SetPixels(all));
  EXPECT_EQ(t->GetPixel(1, 2).r, 9.0f);  // y * width + x

  const std::vector<Color> block{Color(100, 0, 0, 1), Color(101, 0, 0, 1), Color(102, 0, 0, 1),
                                 Color(103, 0, 0, 1)};
  ASSERT_TRUE(t->SetPixels(2, 1, 2, 2, block));
  EXPECT_EQ(t->GetPixel(2, 1).r, 100.0f);
  EXPECT_EQ(t->GetPixel(3, 1).r, 101.0f);
  EXPECT_EQ(t->GetPixel(2, 2).r, 102.0f);
  const std::vector<Color> read = t->GetPixels(1, 1, 2, 2);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].r, 5.0f);
  EXPECT_EQ(read[1].r, 100.0f);
  EXPECT_EQ(read[2].r, 9.0f);
  EXPECT_EQ(read[3].r, 102.0f);

  std::vector<Color32> bytes(12);
  ASSERT_TRUE(t->GetPixels32(bytes));
  EXPECT_EQ(bytes[0], Color32(0, 0, 0, 255));
  EXPECT_EQ(bytes[1], Color32(255, 0, 0, 255));
  EXPECT_EQ(t->appliedVersion(), 0);
  t->Apply();
  EXPECT_EQ(t->appliedVersion(), 1);
}

TEST_F(TextureTest, BadBlocksAndArrayLengthsWriteNothingAndWarn) {
  Ref<Texture2D> t = Object::New<Texture2D>(4, 4);
  const std::vector<Color> four(4, Color(1, 1, 1, 1));
  struct Block {
    int x, y, w, h;
    std::size_t given;
    bool outside;
  };
  const Block bad[] = {{3, 0, 2, 2, 4, true},          {0, 3, 2, 2, 4, true},         {-1, 0, 2, 2, 4, true},
                       {0, 0, -2, -2, 4, true},        {0, 0, 2, 2, 3, false},        {0, 0, 1, 1, 4, false},
                       {2147483647, 0, 2, 2, 4, true}, {0, 2147483647, 2, 2, 4, true}};
  for (const Block& b : bad) {
    SCOPED_TRACE(testing::Message() << b.x << "," << b.y << " " << b.w << "x" << b.h << " given " << b.given);
    log().Clear();
    EXPECT_FALSE(t->SetPixels(b.x, b.y, b.w, b.h, std::span<const Color>(four).first(b.given)));
    EXPECT_EQ(log().Count(LogLevel::Warning, "nothing done"), 1);
    if (b.outside) {
      EXPECT_TRUE(t->GetPixels(b.x, b.y, b.w, b.h).empty());
    }
  }
  for (const Color32 c : t->GetPixels32()) EXPECT_EQ(c, Color32(0, 0, 0, 0));
  EXPECT_FALSE(t->SetPixels(four));  // 4 colours for 16 pixels

  // Single pixels outside: writes are dropped, reads follow the wrap mode.
  t->SetPixel(0, 0, Color(1, 0, 0, 1));
  t->SetPixel(3, 0, Color(0, 1, 0, 1));
  t->SetPixel(-1, 0, Color(0, 0, 1, 1));
  t->SetPixel(4, 0, Color(0, 0, 1, 1));
  t->SetWrapMode(TextureWrapMode::Repeat);
  EXPECT_EQ(t->GetPixel(4, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(-1, 0), Color(0, 1, 0, 1));
  t->SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_EQ(t->GetPixel(9, -5), Color(0, 1, 0, 1));
  EXPECT_EQ(t->GetPixel(-9, 0), Color(1, 0, 0, 1));
  t->SetWrapMode(TextureWrapMode::Mirror);
  EXPECT_EQ(t->GetPixel(4, 0), Color(0, 1, 0, 1));
}

TEST_F(TextureTest, SizesAndFormatsOutsideTheLimitsAreRefused) {
  Ref<Texture2D> bad = Object::New<Texture2D>(-1, 4);
  EXPECT_EQ(bad->width(), 0);
  EXPECT_TRUE(bad->GetPixels().empty());
  Ref<Texture2D> t = Object::New<Texture2D>(2, 2);
  t->SetPixel(0, 0, Color(1, 1, 1, 1));
  EXPECT_FALSE(t->Resize(Texture2D::kMaxSize + 1, 2));
  EXPECT_FALSE(t->Resize(2, 2, static_cast<TextureFormat>(999), false));
  EXPECT_EQ(t->GetPixel(0, 0), Color(1, 1, 1, 1));
  EXPECT_EQ(log().Count(LogLevel::Warning, "refused"), 3);

  ASSERT_TRUE(t->Resize(8, 3, TextureFormat::RGB24, true));
  EXPECT_EQ(t->width(), 8);
  EXPECT_EQ(t->format(), TextureFormat::RGB24);
  EXPECT_EQ(t->mipmapCount(), 4);
  EXPECT_EQ(t->GetRawTextureData().size(), 8u * 3u * 3u);
  EXPECT_EQ(t->GetPixel(0, 0), Color(0, 0, 0, 1));
}

TEST_F(TextureTest, ANonReadableTextureRefusesPixelAccessWithAFixedFragment) {
  Ref<Texture2D> t = Object::New<Texture2D>(2, 2);
  t->SetName("Mask");
  t->Apply(false, true);
  EXPECT_FALSE(t->isReadable());
  try {
    t->GetPixels();
    FAIL() << "expected a ScriptError";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("'Mask' is not readable"), std::string::npos) << e.what();
  }
  EXPECT_THROW(t->SetPixel(0, 0, Color()), ScriptError);
  EXPECT_THROW(t->EncodeToPNG(), ScriptError);
}

TEST_F(TextureTest, PixelsRoundTripThroughPng) {
  for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::RGBAFloat}) {
    SCOPED_TRACE(FormatName(format));
    Ref<Texture2D> t = Object::New<Texture2D>(5, 3, format, false);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) t->SetPixel(x, y, Color(x / 4.0f, y / 2.0f, 0.25f, (x + y) / 6.0f));
    }
    const std::vector<uint8_t> png = t->EncodeToPNG();
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(channels, format == TextureFormat::RGB24 ? 3 : 4);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        // PNG rows run from the top.
        const stbi_uc* p = decoded + ((2 - y) * 5 + x) * 4;
        const Color32 expected(t->GetPixel(x, y));
        EXPECT_EQ(Color32(p[0], p[1], p[2], p[3]), expected) << x << "," << y;
      }
    }
    stbi_image_free(decoded);
  }
  EXPECT_TRUE(Object::New<Texture2D>(0, 0)->EncodeToPNG().empty());
}

TEST(HalfFloat, RoundsToNearestEvenAndKeepsSpecialValues) {
  EXPECT_EQ(FloatToHalf(1.0f), 0x3C00);
  EXPECT_EQ(FloatToHalf(-2.0f), 0xC000);
  EXPECT_EQ(FloatToHalf(65504.0f), 0x7BFF);
  EXPECT_EQ(FloatToHalf(65520.0f), 0x7C00);               // halfway past the largest: up to infinity
  EXPECT_EQ(FloatToHalf(1.0f + 1.0f / 2048.0f), 0x3C00);  // halfway between 1 and the next: even
  EXPECT_EQ(FloatToHalf(std::ldexp(1.0f, -24)), 0x0001);
  EXPECT_EQ(FloatToHalf(std::ldexp(1.0f, -26)), 0x0000);
  EXPECT_TRUE(std::isnan(HalfToFloat(FloatToHalf(std::nanf("")))));
  for (const float v :
       {0.0f, -0.0f, 0.5f, 3.140625f, std::ldexp(1.0f, -24), std::ldexp(3.0f, -20), 65504.0f}) {
    EXPECT_EQ(HalfToFloat(FloatToHalf(v)), v) << v;
  }
}

}  // namespace
}  // namespace vg::test
