#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/SplashScreen.h"
#include "platform/core/SystemInfo.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

class LanguageFromLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocaleTest, GivesTheEnginesLanguage) {
  EXPECT_EQ(SystemLanguageFromLocale(GetParam().locale), GetParam().language)
      << GetParam().locale << " gave " << SystemLanguageName(SystemLanguageFromLocale(GetParam().locale));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFromLocaleTest,
    ::testing::Values(
        LocaleCase{"en_US.UTF-8", SystemLanguage::English}, LocaleCase{"de_DE.UTF-8", SystemLanguage::German},
        LocaleCase{"fr_CA", SystemLanguage::French}, LocaleCase{"es", SystemLanguage::Spanish},
        LocaleCase{"pt_BR.UTF-8", SystemLanguage::Portuguese}, LocaleCase{"hu_HU", SystemLanguage::Hungarian},
        LocaleCase{"ru_RU.KOI8-R", SystemLanguage::Russian},
        LocaleCase{"ko_KR.UTF-8", SystemLanguage::Korean},
        LocaleCase{"ja_JP.eucJP", SystemLanguage::Japanese},
        LocaleCase{"it_IT@euro", SystemLanguage::Italian},
        LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional}, LocaleCase{"zh", SystemLanguage::Chinese},
        LocaleCase{"nb_NO", SystemLanguage::Norwegian},
        LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian}, LocaleCase{"DE-de", SystemLanguage::German},
        LocaleCase{"C", SystemLanguage::English}, LocaleCase{"POSIX", SystemLanguage::English},
        LocaleCase{"", SystemLanguage::English}, LocaleCase{"tlh_001", SystemLanguage::English},
        LocaleCase{"deu", SystemLanguage::English}));

TEST(SystemLanguageTest, KeepsTheEnginesNumbers) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::French), 14);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Hungarian), 18);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

// Sets the locale variables for one test and puts them back after.
class ScopedLocale {
 public:
  ScopedLocale(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : m_saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name.c_str(), value, 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, TheSystemLanguageComesFromTheLocaleInPosixOrderAndIsSettable) {
  {
    ScopedLocale locale(nullptr, nullptr, "fr_FR.UTF-8");
    EXPECT_EQ(Application::LanguageOfEnvironment(), SystemLanguage::French);
  }
  {
    ScopedLocale locale(nullptr, "ja_JP", "fr_FR.UTF-8");
    EXPECT_EQ(Application::LanguageOfEnvironment(), SystemLanguage::Japanese);
  }
  {
    ScopedLocale locale("ko_KR", "ja_JP", "fr_FR.UTF-8");
    EXPECT_EQ(Application::LanguageOfEnvironment(), SystemLanguage::Korean);
  }
  {
    ScopedLocale locale("", nullptr, nullptr);
    EXPECT_EQ(Application::LanguageOfEnvironment(), SystemLanguage::English);
  }
  {
    ScopedLocale locale(nullptr, nullptr, "de_AT");
    Restart();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German) << "read when the engine starts";
  }
  Application::SetSystemLanguage(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(static_cast<int>(Application::systemLanguage()), 41);
}

TEST_F(ApplicationTest, SettingsGoBackToTheirDefaultsWithANewEngine) {
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::SetIsPlaying(false);
  Application::SetTargetFrameRate(60);
  SystemInfo::SetGraphicsMemorySize(2048);
  SystemInfo::SetSupportsComputeShaders(false);
  EXPECT_FALSE(Application::isPlaying());
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
  Restart();
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 4096);
  EXPECT_TRUE(SystemInfo::supportsComputeShaders());
}

TEST_F(ApplicationTest, VersionAndDataPathComeFromTheBuildAndTheEngine) {
  EXPECT_TRUE(std::regex_match(std::string(Application::version()), std::regex(R"(\d+\.\d+\.\d+)")))
      << Application::version();
  EXPECT_EQ(Application::persistentDataPath(), dataDirectory());
}

// Counts in statics: the quit destroys the probe.
struct QuitProbe : MonoBehaviour {
  void OnApplicationQuit() override { ++quits; }
  void Update() override {
    ++updates;
    if (updates == 3) {
      Application::Quit();
      lateUpdatesAfterQuit = 0;
    }
  }
  void LateUpdate() override { ++lateUpdatesAfterQuit; }
  void OnDestroy() override { ++destroys; }
  static inline int quits = 0, updates = 0, destroys = 0, lateUpdatesAfterQuit = 0;
};

TEST_F(ApplicationTest, QuitDeliversOnApplicationQuitOnceAtTheEndOfTheFrameAndEndsTheRun) {
  QuitProbe::quits = QuitProbe::updates = QuitProbe::destroys = 0;
  Ref<QuitProbe> probe = Spawn<QuitProbe>();
  engine().RunFrames(10, kDt);
  EXPECT_EQ(QuitProbe::updates, 3);
  EXPECT_EQ(QuitProbe::lateUpdatesAfterQuit, 1) << "the frame that quits runs on";
  EXPECT_EQ(QuitProbe::quits, 1);
  EXPECT_EQ(QuitProbe::destroys, 1);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(engine().quitRequested());
  Application::Quit();
  EXPECT_EQ(QuitProbe::quits, 1);
}

TEST_F(ApplicationTest, TheSplashScreenFinishesAfterItsDurationUnlessATestSaysOtherwise) {
  EXPECT_FLOAT_EQ(SplashScreen::duration(), SplashScreen::kDefaultDuration);
  constexpr float kStep = 1.0f / 64.0f;
  SplashScreen::SetDuration(0.5f);
  Frames(31, kStep);
  EXPECT_FALSE(SplashScreen::isFinished());
  Frame(kStep);
  EXPECT_TRUE(SplashScreen::isFinished());
  SplashScreen::SetFinished(false);
  EXPECT_FALSE(SplashScreen::isFinished());
  SplashScreen::SetDuration(-1.0f);
  EXPECT_EQ(log().Count(LogLevel::Error, "SplashScreen duration"), 1);
  Restart();
  EXPECT_FALSE(SplashScreen::isFinished());
  SplashScreen::SetFinished(true);
  EXPECT_TRUE(SplashScreen::isFinished());
}

TEST_F(ApplicationTest, LogLinesReachTheirListenersAndAFailingListenerDoesNotLoop) {
  std::vector<std::string> lines;
  const int token = Application::logMessageReceived().Add([&](LogLevel level, std::string_view message) {
    lines.push_back(std::string(level == LogLevel::Error ? "error: " : "") + std::string(message));
    if (message == "boom") throw std::runtime_error("listener failed");
  });
  Debug::Log("hello");
  Debug::Log("boom");
  Application::logMessageReceived().RemoveToken(token);
  Debug::Log("unheard");
  EXPECT_THAT(lines, ElementsAre("hello", "boom"));
  EXPECT_EQ(log().Count(LogLevel::Error, "listener failed"), 1);
}

}  // namespace
}  // namespace vg::test
