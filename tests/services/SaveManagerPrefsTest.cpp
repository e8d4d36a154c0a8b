#include <string>

#include <gtest/gtest.h>

#include "menus/OptionsMenu.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/Localization.h"
#include "services/AchievementIds.h"
#include "services/InputBindingsManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

namespace Keys = PreferenceKeys;
using Keys::kFloatTag;
using Keys::kIntTag;
using Keys::kTextTag;

class SaveManagerPrefsTest : public GameTest {};

TEST_F(SaveManagerPrefsTest, TheListHoldsTheOptionsThenTheAchievementsUnderTheKeysTheirUsersRead) {
  const auto& keys = SaveManager::allowedKeys;
  ASSERT_EQ(keys.size(), 84u);
  EXPECT_EQ(keys[4], Keys::kSaveSlots);
  EXPECT_EQ(keys[7], InputBindingsManager::kBindingsKey);
  EXPECT_EQ(keys[12], OptionsMenu::kDetailKey);
  EXPECT_EQ(keys[15], ui::kLanguagePreferenceKey);
  for (std::size_t i = 0; i < kAchievementIds.size(); ++i) EXPECT_EQ(keys[18 + i], kAchievementIds[i]);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i], keys[j]);
  }
  for (std::string_view unlisted :
       {PreferenceKeys::kBindingsFormatKey, Keys::kRecordReset, Keys::kImportDone}) {
    EXPECT_FALSE(SaveManager::IsAllowedKey(unlisted)) << unlisted;
  }
}

TEST_F(SaveManagerPrefsTest, AListedKeyStoresTheTypeOfItsTagAndReadsBackAsThatType) {
  EXPECT_TRUE(SaveManager::SetPref(Keys::kQuality, 3, kIntTag));
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kQuality), 3);
  EXPECT_EQ(SaveManager::GetPrefInt(Keys::kQuality), 3);
  EXPECT_TRUE(SaveManager::HasPref(Keys::kQuality));

  // The same key with the float tag now holds a float; its int reads as the default.
  EXPECT_TRUE(SaveManager::SetPref(Keys::kQuality, 0.75f, kFloatTag));
  EXPECT_EQ(SaveManager::GetPrefFloat(Keys::kQuality), 0.75f);
  EXPECT_EQ(SaveManager::GetPrefInt(Keys::kQuality), 0);
  EXPECT_EQ(SaveManager::GetPrefInt(Keys::kQuality), 0);  // warned about once

  EXPECT_TRUE(SaveManager::SetPref(Keys::kLanguage, std::string_view("French"), kTextTag));
  EXPECT_EQ(SaveManager::GetPrefString(Keys::kLanguage), "French");
  EXPECT_TRUE(SaveManager::SetPref(Keys::kLanguage, std::monostate{}, kTextTag));
  EXPECT_EQ(SaveManager::GetPrefString(Keys::kLanguage), "");
  EXPECT_TRUE(SaveManager::HasPref(Keys::kLanguage));

  EXPECT_FALSE(SaveManager::HasPref(Keys::kCursor));
  EXPECT_EQ(SaveManager::GetPrefInt(Keys::kCursor), 0);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "\"Quality\" holds a float, not an int"), 1);
}

TEST_F(SaveManagerPrefsTest, AnUnlistedKeyIsNeitherWrittenNorRead) {
  const std::string_view marker = PreferenceKeys::kBindingsFormatKey;
  EXPECT_FALSE(SaveManager::SetPref(marker, 1, kIntTag));
  EXPECT_FALSE(PlayerPrefs::HasKey(marker));

  PlayerPrefs::SetInt(marker, 1);
  PlayerPrefs::SetFloat("Brightness", 0.5f);
  PlayerPrefs::SetString("Nickname", "Ada");
  EXPECT_FALSE(SaveManager::HasPref(marker));
  EXPECT_EQ(SaveManager::GetPrefInt(marker), 0);
  EXPECT_EQ(SaveManager::GetPrefFloat("Brightness"), 0.0f);
  EXPECT_EQ(SaveManager::GetPrefString("Nickname"), "");
  EXPECT_FALSE(SaveManager::HasPref(""));
  EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "an unlisted key is refused without a word";
}

TEST_F(SaveManagerPrefsTest, AValueThatDoesNotMatchItsTagOrAnUnknownTagStoresNothingAndSaysSo) {
  struct Case {
    SaveManager::PrefValue value;
    std::string_view tag;
    const char* said;
  };
  for (const Case& c : {Case{0.5f, kIntTag, "a float cannot be stored with the type tag \"int\""},
                        Case{2, kFloatTag, "an int cannot be stored with the type tag \"float\""},
                        Case{7, kTextTag, "an int cannot be stored with the type tag \"string\""},
                        Case{std::string_view("loud"), kFloatTag, "a text cannot be stored"},
                        Case{std::monostate{}, kIntTag, "an empty value cannot be stored"},
                        Case{1, "bool", "\"bool\" is no type tag"}}) {
    SCOPED_TRACE(c.said);
    log().Clear();
    EXPECT_FALSE(SaveManager::SetPref(Keys::kMusicVolume, c.value, c.tag));
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kMusicVolume));
    EXPECT_EQ(log().Count(LogLevel::Warning, c.said), 1);
  }
}

}  // namespace
}  // namespace vg::test
