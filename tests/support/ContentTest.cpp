#include "support/ContentTest.h"

#include <fstream>

namespace vg::test {

void Gadget::Reflect(ClassBuilder<Gadget>& c) {
  c.Field("flag", &Gadget::flag);
  c.Field("count", &Gadget::count);
  c.Field("bits", &Gadget::bits);
  c.Field("ratio", &Gadget::ratio);
  c.Field("label", &Gadget::label);
  c.Field("note", &Gadget::note);
  c.Field("mood", &Gadget::mood);
  c.Field("v2", &Gadget::v2);
  c.Field("v3", &Gadget::v3);
  c.Field("v4", &Gadget::v4);
  c.Field("q", &Gadget::q);
  c.Field("color", &Gadget::color);
  c.Field("rect", &Gadget::rect);
  c.Field("layers", &Gadget::layers);
  c.Field("curve", &Gadget::curve);
  c.Field("gradient", &Gadget::gradient);
  c.Field("numbers", &Gadget::numbers);
  c.Field("stats", &Gadget::stats);
  c.Field("stat", &Gadget::stat);
  c.Field("target", &Gadget::target);
  c.Field("anchor", &Gadget::anchor);
  c.Field("buddy", &Gadget::buddy);
  c.Field("others", &Gadget::others);
  c.Field("clip", &Gadget::clip);
  c.Field("prefab", &Gadget::prefab);
}

void Gadget::Awake() {
  ++awakes;
  targetSetAtAwake = static_cast<bool>(target);
}

void ContentTest::SetUp() {
  EngineTest::SetUp();
  Registry::Instance().Register<Gadget>("Gadget");
  Registry::Instance().Register<Marker>("Marker");
  Gadget::awakes = 0;
  m_content = dataDirectory() / "content";
  std::filesystem::create_directories(m_content);
  AssetTable::SetContentDirectory(m_content);
}

void ContentTest::WriteFile(const std::string& relative, std::string_view text) const {
  const std::filesystem::path file = m_content / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void ContentTest::LoadAssets(std::string_view assetsJson) {
  WriteFile("assets.json", assetsJson);
  std::string error;
  ASSERT_TRUE(AssetTable::LoadFile(m_content / "assets.json", error)) << error;
}

void ContentTest::ExpectAssetError(std::string_view entry, std::string_view fragment) {
  SCOPED_TRACE(entry);
  WriteFile("bad.json", std::string(R"({"assets": [)") + std::string(entry) + "]}");
  std::string error;
  EXPECT_FALSE(AssetTable::LoadFile(m_content / "bad.json", error));
  EXPECT_NE(error.find(fragment), std::string::npos) << error;
}

SceneDocument ContentTest::Read(std::string_view text, std::string_view fileName) {
  std::string error;
  std::optional<SceneDocument> document = SceneDocument::Parse(text, fileName, error);
  if (!document) throw std::runtime_error(error);
  return std::move(*document);
}

}  // namespace vg::test
