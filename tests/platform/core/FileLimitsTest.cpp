#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/AnimatorController.h"
#include "platform/core/AssetTable.h"
#include "platform/core/BuildList.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/TextFile.h"
#include "platform/input/BindingsText.h"
#include "platform/input/InputScript.h"
#include "platform/input/PlayerActionSet.h"
#include "platform/saves/RecordCodec.h"
#include "platform/saves/SaveGame.h"
#include "support/ContentTest.h"

namespace vg::test {
namespace {

struct Progress {
  int stage = 0;
  static void Reflect(ClassBuilder<Progress>& c) { c.Field("stage", &Progress::stage); }
};

struct Labelled {
  std::string label;
  static void Reflect(ClassBuilder<Labelled>& c) { c.Field("label", &Labelled::label); }
};

// A file of `size` bytes that takes no room on the disk.
void WriteSparse(const std::filesystem::path& file, std::uintmax_t size) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).put('x');
  std::filesystem::resize_file(file, size);
}

class FileLimitsTest : public ContentTest {
 protected:
  // What the asset table says of an asset whose file is `file`.
  std::string AssetError(std::string_view kind, std::string_view file) {
    WriteFile("assets.json",
              fmt::format(R"({{"assets": [{{"path": "big", "kind": "{}", "file": "{}"}}]}})", kind, file));
    std::string error;
    if (AssetTable::LoadFile(content() / "assets.json", error)) AssetTable::Find("big", error);
    return error;
  }
};

TEST_F(FileLimitsTest, EachReaderRefusesAFileOneByteOverItsLimit) {
  struct Case {
    const char* reader;
    std::size_t limit;
    const char* file;  // inside the content folder
    std::function<std::string(const std::filesystem::path&)> read;
  };
  // The error a reader of a path gives; the read must fail.
  const auto refusal = [](auto read) {
    return [read](const std::filesystem::path& file) {
      std::string error;
      EXPECT_FALSE(read(file, error));
      return error;
    };
  };
  const Case cases[] = {
      {.reader = "input script",
       .limit = FileLimits::kInputScript,
       .file = "big.input",
       .read = refusal(
           [](auto& file, auto& error) { return input::InputScript::ReadFile(file, error).has_value(); })},
      {.reader = "build list",
       .limit = FileLimits::kBuildList,
       .file = "build.json",
       .read = refusal([](auto& file, auto& error) { return BuildList::ReadFile(file, error).has_value(); })},
      {.reader = "scene",
       .limit = FileLimits::kSceneFile,
       .file = "big.scene",
       .read =
           refusal([](auto& file, auto& error) { return SceneDocument::ReadFile(file, error).has_value(); })},
      {.reader = "asset table",
       .limit = FileLimits::kAssetTable,
       .file = "assets.json",
       .read = refusal([](auto& file, auto& error) { return AssetTable::LoadFile(file, error); })},
      {.reader = "prefab",
       .limit = FileLimits::kSceneFile,
       .file = "big.prefab",
       .read = [this](const std::filesystem::path&) { return AssetError("Prefab", "big.prefab"); }},
      {.reader = "localization (a text asset)",
       .limit = FileLimits::kTextAsset,
       .file = "big.csv",
       .read = [this](const std::filesystem::path&) { return AssetError("TextAsset", "big.csv"); }},
      {.reader = "animator",
       .limit = FileLimits::kAnimatorController,
       .file = "big.json",
       .read = [this](const std::filesystem::path&) { return AssetError("AnimatorController", "big.json"); }},
      {.reader = "save file",
       .limit = FileLimits::kSaveFile,
       .file = nullptr,
       .read =
           [](const std::filesystem::path&) {
             WriteSparse(saves::SaveGame::FileOf("big"), FileLimits::kSaveFile + 1);
             std::string why;
             EXPECT_FALSE(saves::SaveGame::Load<Progress>("big", &why));
             return why;
           }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    const std::filesystem::path file = c.file != nullptr ? content() / c.file : std::filesystem::path();
    if (!file.empty()) {
      WriteSparse(file, c.limit);  // at the limit: read (and then refused for what it holds)
      EXPECT_EQ(c.read(file).find("larger than"), std::string::npos);
      WriteSparse(file, c.limit + 1);
    }
    const std::string error = c.read(file);
    EXPECT_NE(error.find("cannot be read: it is " + TooLargeText(c.limit)), std::string::npos) << error;
    if (!file.empty()) {
      EXPECT_NE(error.find(c.file), std::string::npos) << "names the file: " << error;
    }
  }
}

// A path from a content file is named as it is when printable, else quoted with its escapes.
TEST_F(FileLimitsTest, AnOddFileNameIsQuotedInTheError) {
  WriteSparse(content() / "big\nerror fake.csv", FileLimits::kTextAsset + 1);
  std::string error = AssetError("TextAsset", "big\\nerror fake.csv");
  EXPECT_NE(error.find("big\\nerror fake.csv\": cannot be read"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;

  WriteSparse(content() / "big file.csv", FileLimits::kTextAsset + 1);
  error = AssetError("TextAsset", "big file.csv");
  EXPECT_NE(error.find("(TextAsset): " + (content() / "big file.csv").string() + ": cannot be read"),
            std::string::npos)
      << error;
}

TEST_F(FileLimitsTest, AnEndlessInputScriptFailsFastWithTheLimit) {
  std::string error;
  EXPECT_FALSE(input::InputScript::ReadFile("/dev/zero", error));
  EXPECT_EQ(error, "/dev/zero: cannot be read: it is " + TooLargeText(FileLimits::kInputScript));
}

TEST_F(FileLimitsTest, OversizedPreferencesAreReportedAndLeftInPlace) {
  engine().Quit();
  const std::filesystem::path file = PlayerPrefs::FilePath(dataDirectory());
  WriteSparse(file, FileLimits::kPreferences + 1);
  Restart();
  EXPECT_EQ(log().Count(LogLevel::Error, TooLargeText(FileLimits::kPreferences)), 1) << Errors();
  EXPECT_EQ(PlayerPrefs::damageReport().find("PlayerPrefs: "), 0u);
  PlayerPrefs::SetInt("slots", 3);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(std::filesystem::file_size(file), FileLimits::kPreferences + 1);
}

TEST_F(FileLimitsTest, AnOversizedBindingsTextIsRefusedWhole) {
  struct Set : input::PlayerActionSet {
    input::PlayerAction& jump = CreatePlayerAction("jump");
  } set;
  set.jump.AddDefaultBinding(input::Key::Space);
  std::string text = "bindings 2\naction jump\nkey 36\n";
  text.resize(input::kLongestBindingsText + 1, '\n');
  EXPECT_FALSE(set.Load(text));
  EXPECT_EQ(set.jump.Bindings(), (std::vector{input::BindingSource::Keys({input::Key::Space})}));
  EXPECT_EQ(log().Count(LogLevel::Error,
                        "Bindings: line 1: the text is " + TooLargeText(input::kLongestBindingsText)),
            1)
      << Errors();
}

TEST_F(FileLimitsTest, TextsInASaveAreBoundedBothWays) {
  Labelled record{std::string(saves::RecordCodec::kLongestText, 'a')};
  ASSERT_TRUE(saves::SaveGame::Save("slot", record));
  ASSERT_TRUE(saves::SaveGame::Load<Labelled>("slot"));
  record.label += 'a';
  EXPECT_FALSE(saves::SaveGame::Save("slot", record));
  EXPECT_EQ(saves::SaveGame::Load<Labelled>("slot")->label.size(), saves::RecordCodec::kLongestText);
  EXPECT_EQ(log().Count(LogLevel::Error, "more than the 4096 a save may hold"), 1) << Errors();
}

}  // namespace
}  // namespace vg::test
