#include <string>

#include <gtest/gtest.h>

#include "platform/core/AssetTable.h"
#include "platform/core/Resources.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalize.h"
#include "support/EngineTest.h"

namespace vg::ui {
namespace {

constexpr const char* kTable =
    "KEY,English,German\n"
    "Greeting,Hello,Hallo\n"
    "\"Quote\",\"He said \"\"hi\"\", then left\",\"Zwei\nZeilen\"\r\n"
    "OnlyEnglish,Yes\n";

class LocalizationTest : public test::EngineTest {};

TEST_F(LocalizationTest, GetGivesTheTextInTheLanguageOrTheKeyWithOneWarning) {
  EXPECT_TRUE(Localization::LoadCsv(kTable, "test.csv"));
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(Localization::Get("Quote"), "He said \"hi\", then left");
  EXPECT_EQ(Localization::Get("Missing.Key"), "Missing.Key");
  EXPECT_EQ(Localization::Get("Missing.Key"), "Missing.Key");
  EXPECT_EQ(log().Count(LogLevel::Warning, "Missing.Key"), 1);
  Localization::SetLanguage("German");
  EXPECT_EQ(Localization::Get("Quote"), "Zwei\nZeilen");
  EXPECT_EQ(Localization::Get("OnlyEnglish"), "");
}

TEST_F(LocalizationTest, SettingTheLanguageStoresItsNameAndAnUnknownOneChangesNothing) {
  Localization::LoadCsv(kTable, "test.csv");
  int refreshes = 0;
  Localization::onLocalize().Add([&] { ++refreshes; });
  Localization::SetLanguage("German");
  EXPECT_EQ(PlayerPrefs::GetString(kLanguagePreferenceKey), "German");
  Localization::SetLanguage("German");
  Localization::SetLanguage("../../etc/passwd");
  EXPECT_EQ(Localization::language(), "German");
  EXPECT_EQ(PlayerPrefs::GetString(kLanguagePreferenceKey), "German");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "etc/passwd"), 1);

  // The next start begins in the stored language.
  Restart();
  Localization::LoadCsv(kTable, "test.csv");
  EXPECT_EQ(Localization::language(), "German");
  EXPECT_EQ(Localization::Get("Greeting"), "Hallo");
}

// Keys come from scene files and language names from the table: neither may break a log line.
TEST_F(LocalizationTest, KeysAndLanguageNamesAreQuotedInWarnings) {
  Localization::LoadCsv(kTable, "test.csv");
  EXPECT_EQ(Localization::Get("Fake\nerror: boom"), "Fake\nerror: boom");
  EXPECT_EQ(log().Count(LogLevel::Warning, R"(Localization: no text for key "Fake\nerror: boom")"), 1);
  Localization::SetLanguage("Ger\x1Bman\u202E");
  EXPECT_EQ(
      log().Count(LogLevel::Warning,
                  R"(Localization: no language "Ger\x1Bman\xE2\x80\xAE" in the table; it stays "English")"),
      1);
  EXPECT_EQ(Localization::language(), "English");
}

// Choosing the language in use stores it anew but switches nothing, so the labels do not refresh.
TEST_F(LocalizationTest, ARepeatedChoiceStoresTheLanguageAgain) {
  Localization::LoadCsv(kTable, "test.csv");
  int refreshes = 0;
  Localization::onLocalize().Add([&] { ++refreshes; });
  for (const char* language : {"English", "German"}) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    PlayerPrefs::DeleteKey(kLanguagePreferenceKey);
    Localization::SetLanguage(language);
    EXPECT_EQ(PlayerPrefs::GetString(kLanguagePreferenceKey), language);
  }
  EXPECT_EQ(refreshes, 1);  // English was in use from the start
}

TEST_F(LocalizationTest, AMalformedTableIsLoggedAndKeepsWhatWasRead) {
  EXPECT_FALSE(
      Localization::LoadCsv("KEY,English,English,\nA,a,x,y\nA,second\n,nokey\nB,b\nC,\"open\n", "bad.csv"));
  EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English"}));
  EXPECT_EQ(Localization::Get("A"), "a");
  EXPECT_EQ(Localization::Get("B"), "b");
  EXPECT_EQ(Localization::Get("C"), "C");
  EXPECT_EQ(log().Count(LogLevel::Error, "never closed"), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "bad.csv"), 4);  // two columns, the second A, the row without key
  EXPECT_FALSE(Localization::LoadCsv("", "empty.csv"));
  EXPECT_EQ(Localization::Get("A"), "A");
}

TEST_F(LocalizationTest, TheBundledTableComesFromTheContent) {
  std::string error;
  const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
  ASSERT_TRUE(AssetTable::LoadFile(content / "assets.json", error)) << error;
  EXPECT_GE(Localization::knownLanguages().size(), 2u);
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_TRUE(Localization::Exists("Menu.Continue"));
  EXPECT_TRUE(Resources::Load<UIFont>("fonts/Title"));
}

TEST_F(LocalizationTest, ALocalizedLabelFollowsItsKeyAndTheLanguage) {
  Localization::LoadCsv(kTable, "test.csv");
  Ref<UILabel> label = Spawn<UILabel>("Title");
  Ref<UILocalize> localize = label->gameObject().AddComponent<UILocalize>();
  localize->SetKey("Greeting");
  EXPECT_EQ(label->text(), "Hello");
  Localization::SetLanguage("German");
  EXPECT_EQ(label->text(), "Hallo");
  label->gameObject().SetActive(false);
  Localization::SetLanguage("English");
  EXPECT_EQ(label->text(), "Hallo");
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "Hello");
}

}  // namespace
}  // namespace vg::ui
