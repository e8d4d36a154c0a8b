#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/store/HeadlessStore.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIPopupList.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/menus/TitleScene.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

// A HUD with ten fonts and three localized labels (a title label, a plain one and a fixed-size one), a
// table that knows the eleven languages and one more, entered after the language was chosen.
class HudLanguageTest : public HudTest {
 protected:
  static constexpr const char* kTable =
      "KEY,English,Spanish,Portuguese,German,Russian,Hungarian,Korean,Chinese,French,Japanese,Italian,Dutch\n"
      "Greeting,Hello,Hola,Ola,Hallo,Privet,Szia,Annyeong,Ni hao,Salut,Konnichiwa,Ciao,Hoi\n";
  static constexpr int kSceneSize = 28;

  void EnterWithLabels(int scene = kGameplayScene) {
    localizationTable = kTable;
    hud = Enter(scene, [this](HudRig& rig) {
      for (int i = 0; i < 10; ++i) rig.hud->languageFonts.push_back(Object::New<ui::UIFont>(32));
      sceneFont = Object::New<ui::UIFont>(20);
      for (const char* tag :
           {HudMenuManager::kTitleMenuState.data(), "Untagged", HudMenuManager::kFixedSizeTag.data()}) {
        Ref<ui::UILabel> label = HudRig::Child(rig.panels[0], tag)->AddComponent<ui::UILabel>();
        label->gameObject().SetTag(tag);
        label->SetBitmapFont(sceneFont);
        label->SetFontSize(kSceneSize);
        rig.hud->localizedLabels.push_back(label);
      }
    });
  }
  // The font index of a label, -1 for the scene's own.
  int FontOf(int label) const {
    const Ref<ui::UIFont>& font = hud.hud->localizedLabels[static_cast<std::size_t>(label)]->bitmapFont();
    for (std::size_t i = 0; i < hud.hud->languageFonts.size(); ++i) {
      if (hud.hud->languageFonts[i] == font) return static_cast<int>(i);
    }
    return -1;
  }
  int SizeOf(int label) const {
    return hud.hud->localizedLabels[static_cast<std::size_t>(label)]->fontSize();
  }

  HudRig hud;
  Ref<ui::UIFont> sceneFont;
};

// The system language picks the language when none is stored, and the language its fonts and sizes:
// English has a font of its own for the title labels, the fixed-size label keeps its size.
TEST_F(HudLanguageTest, TheSystemLanguagePicksTheLanguageAndItsFontsAndSizes) {
  struct Case {
    SystemLanguage system;
    const char* language;
    int titleFont;
    int font;
    int titleSize;
    int size;
  };
  const Case cases[] = {
      {.system = SystemLanguage::English,
       .language = "English",
       .titleFont = 0,
       .font = 1,
       .titleSize = 60,
       .size = 32},
      {.system = SystemLanguage::ChineseTraditional,
       .language = "English",
       .titleFont = 0,
       .font = 1,
       .titleSize = 60,
       .size = 32},
      {.system = SystemLanguage::Dutch,
       .language = "English",
       .titleFont = 0,
       .font = 1,
       .titleSize = 60,
       .size = 32},
      {.system = SystemLanguage::Spanish,
       .language = "Spanish",
       .titleFont = 2,
       .font = 2,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::Portuguese,
       .language = "Portuguese",
       .titleFont = 2,
       .font = 2,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::German,
       .language = "German",
       .titleFont = 2,
       .font = 2,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::Russian,
       .language = "Russian",
       .titleFont = 3,
       .font = 3,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::Hungarian,
       .language = "Hungarian",
       .titleFont = 4,
       .font = 4,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::Korean,
       .language = "Korean",
       .titleFont = 5,
       .font = 5,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::Chinese,
       .language = "Chinese",
       .titleFont = 6,
       .font = 6,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::ChineseSimplified,
       .language = "Chinese",
       .titleFont = 6,
       .font = 6,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::French,
       .language = "French",
       .titleFont = 7,
       .font = 7,
       .titleSize = 50,
       .size = 32},
      {.system = SystemLanguage::Japanese,
       .language = "Japanese",
       .titleFont = 8,
       .font = 8,
       .titleSize = 40,
       .size = 24},
      {.system = SystemLanguage::Italian,
       .language = "Italian",
       .titleFont = 9,
       .font = 9,
       .titleSize = 50,
       .size = 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + std::string(" for system language ") +
                 std::to_string(static_cast<int>(c.system)));
    PlayerPrefs::DeleteKey(PreferenceKeys::kLanguage);
    Application::SetSystemLanguage(c.system);
    EnterWithLabels();
    EXPECT_EQ(ui::Localization::language(), c.language);
    EXPECT_EQ(SaveManager::GetPrefString(PreferenceKeys::kLanguage), c.language) << "the kit stores it";
    EXPECT_EQ(FontOf(0), c.titleFont);
    EXPECT_EQ(FontOf(1), c.font);
    EXPECT_EQ(FontOf(2), c.font);
    EXPECT_EQ(SizeOf(0), c.titleSize);
    EXPECT_EQ(SizeOf(1), c.size);
    EXPECT_EQ(SizeOf(2), kSceneSize);
  }
}

// A stored language wins over the system's; one the eleven do not include (but the table has) keeps the
// scene's fonts and still sets the sizes; one the table lacks leaves the language as it was.
TEST_F(HudLanguageTest, AStoredLanguageWinsAndAnUnknownOneKeepsTheFonts) {
  Application::SetSystemLanguage(SystemLanguage::German);
  SaveManager::SetPref(PreferenceKeys::kLanguage, std::string("Japanese"), PreferenceKeys::kTextTag);
  EnterWithLabels();
  EXPECT_EQ(ui::Localization::language(), "Japanese");
  EXPECT_EQ(FontOf(1), 8);
  EXPECT_EQ(SizeOf(0), 40);

  SaveManager::SetPref(PreferenceKeys::kLanguage, std::string("Dutch"), PreferenceKeys::kTextTag);
  EnterWithLabels();
  EXPECT_EQ(ui::Localization::language(), "Dutch");
  for (int label = 0; label < 3; ++label) EXPECT_EQ(FontOf(label), -1) << "label " << label;
  EXPECT_EQ(SizeOf(0), 50);
  EXPECT_EQ(SizeOf(1), 32);
  EXPECT_EQ(SizeOf(2), kSceneSize);

  SaveManager::SetPref(PreferenceKeys::kLanguage, std::string("Klingon"), PreferenceKeys::kTextTag);
  EnterWithLabels();
  EXPECT_EQ(ui::Localization::language(), "Dutch") << "as the table had it";
  EXPECT_EQ(log().Count(LogLevel::Warning, "Klingon"), 1);
}

// A system language the texts lack (a Spanish system, the bundled three languages) keeps the table's
// current language with its fonts and sizes, and says so once a run, not at every scene start.
TEST_F(HudLanguageTest, ASystemLanguageTheTextsLackKeepsTheCurrentOneAndSaysSoOnce) {
  PlayerPrefs::DeleteKey(PreferenceKeys::kLanguage);
  Application::SetSystemLanguage(SystemLanguage::Spanish);
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE("scene start " + std::to_string(visit));
    localizationTable = "KEY,English,German,French\nGreeting,Hello,Hallo,Salut\n";
    hud = Enter(kGameplayScene, [](HudRig& rig) {
      for (int i = 0; i < 10; ++i) rig.hud->languageFonts.push_back(Object::New<ui::UIFont>(32));
      Ref<ui::UILabel> label = HudRig::Child(rig.panels[0], "Title")->AddComponent<ui::UILabel>();
      label->gameObject().SetTag(HudMenuManager::kTitleMenuState.data());
      rig.hud->localizedLabels.push_back(label);
      label = HudRig::Child(rig.panels[0], "Plain")->AddComponent<ui::UILabel>();
      rig.hud->localizedLabels.push_back(label);
    });
    EXPECT_EQ(ui::Localization::language(), "English");
    EXPECT_EQ(ui::Localization::Get("Greeting"), "Hello");
    EXPECT_EQ(FontOf(0), 0) << "English's title font";
    EXPECT_EQ(FontOf(1), 1);
    EXPECT_EQ(SizeOf(0), 60);
    EXPECT_EQ(SizeOf(1), 32);
  }
  EXPECT_EQ(log().Count(LogLevel::Warning), 1) << "said once";
  EXPECT_EQ(log().Count(LogLevel::Warning, "Spanish"), 1);
  EXPECT_EQ(Errors(), "");
}

// The popup's choice becomes the language, stored, with its fonts.
TEST_F(HudLanguageTest, ThePopupsChoiceBecomesTheLanguage) {
  Application::SetSystemLanguage(SystemLanguage::English);
  EnterWithLabels();
  Ref<ui::UIPopupList> popup = Spawn<ui::UIPopupList>("Languages");
  popup->AddItem("Francais", "French");
  popup->AddItem("Русский", "Russian");
  hud.hud->languagePopup = popup;
  popup->SetValue("Русский");
  hud.hud->OnLanguageSelected();
  EXPECT_EQ(ui::Localization::language(), "Russian");
  EXPECT_EQ(ui::Localization::Get("Greeting"), "Privet");
  EXPECT_EQ(SaveManager::GetPrefString(PreferenceKeys::kLanguage), "Russian");
  EXPECT_EQ(FontOf(0), 3);
  EXPECT_EQ(SizeOf(0), 50);
}

// On the title, choosing a language refreshes the title labels in it; each visit and each change notes
// the title line once, though the store client and the language both fill the labels.
TEST_F(GameTest, ALanguageChosenOnTheTitleRefreshesItsLabels) {
  store::StoreSettings settings;
  settings.available = true;
  settings.userName = "Ada";
  store::HeadlessStore::Configure(settings);
  ui::Localization::LoadCsv(
      "KEY,English,German\nTitle.User,Signed in as,Angemeldet als\nTitle.Version,Version,Version\n", "test");
  PlayerPrefs::DeleteKey(PreferenceKeys::kLanguage);
  RunTraceRecorder trace;
  LoadScene(0, BuildTitleScene);
  Frame();
  const Ref<ui::UIPopupList> popup = Spawn<ui::UIPopupList>("Languages");
  popup->AddItem("Deutsch", "German");
  HudMenuManager::instance->languagePopup = popup;
  EXPECT_EQ(TitleLabel(0), "Signed in as: Ada");
  popup->SetValue("Deutsch");
  HudMenuManager::instance->OnLanguageSelected();
  EXPECT_EQ(TitleLabel(0), "Angemeldet als: Ada");
  std::vector<std::string> titles;
  for (const std::string& note : trace.notes()) {
    if (note.starts_with("title")) titles.push_back(note);
  }
  const std::string version = " | Version: " + std::string(Application::version());
  EXPECT_EQ(titles, (std::vector<std::string>{"title: Signed in as: Ada" + version,
                                              "title: Angemeldet als: Ada" + version}));
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
