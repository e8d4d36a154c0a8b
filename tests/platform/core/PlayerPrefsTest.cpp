#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/PrefsFile.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

class PlayerPrefsTest : public EngineTest {
 protected:
  std::filesystem::path File() const { return PlayerPrefs::FilePath(dataDirectory()); }

  std::string ReadFile(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // What the file on the disk holds now.
  PrefMap OnDisk() const {
    PrefMap values;
    std::string error;
    EXPECT_TRUE(PrefsFile::Parse(ReadFile(File()), values, error)) << error;
    return values;
  }
};

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST_F(PlayerPrefsTest, ValuesSurviveARestartBitForBit) {
  const float nan = std::bit_cast<float>(0x7fc00123u);
  PlayerPrefs::SetInt("slots", -7);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetFloat("nan", nan);
  PlayerPrefs::SetFloat("negativeZero", -0.0f);
  PlayerPrefs::SetString("language", "Français");
  PlayerPrefs::SetString("raw", std::string("\xff\x00x", 3));
  PlayerPrefs::SetInt("", std::numeric_limits<int>::min());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("slots"), -7);
  EXPECT_EQ(Bits(PlayerPrefs::GetFloat("volume")), Bits(0.1f));
  EXPECT_EQ(Bits(PlayerPrefs::GetFloat("nan")), Bits(nan));
  EXPECT_EQ(Bits(PlayerPrefs::GetFloat("negativeZero")), Bits(-0.0f));
  EXPECT_EQ(PlayerPrefs::GetString("language"), "Français");
  EXPECT_EQ(PlayerPrefs::GetString("raw"), std::string("\xff\x00x", 3));
  EXPECT_EQ(PlayerPrefs::GetInt(""), std::numeric_limits<int>::min());
  EXPECT_EQ(Errors(), "");
}

TEST_F(PlayerPrefsTest, WrittenAtTheEndOfAFrameWithAChangeOnly) {
  PlayerPrefs::SetInt("quality", 4);
  EXPECT_FALSE(std::filesystem::exists(File()));
  Frame();
  EXPECT_EQ(std::get<int>(OnDisk().at("quality")), 4);

  // Frames without a change, or with a write of the value already held, leave the file alone.
  std::filesystem::remove(File());
  PlayerPrefs::SetInt("quality", 4);
  Frames(3);
  EXPECT_FALSE(std::filesystem::exists(File()));

  PlayerPrefs::DeleteKey("quality");
  Frame();
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(PlayerPrefsTest, WrittenAtQuitAndWhenTheEngineEndsWithoutOne) {
  PlayerPrefs::SetString("language", "Deutsch");
  engine().Quit();
  EXPECT_EQ(std::get<std::string>(OnDisk().at("language")), "Deutsch");
  PlayerPrefs::SetString("language", "Italiano");  // after the quit, before the engine goes
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("language"), "Italiano");
}

// A killed earlier run with our pid (pid reuse, as in a container) must not block the write; a user's
// own files next to the preferences are not ours to remove.
TEST_F(PlayerPrefsTest, LeftoversWithOurPidAreRemovedAndOtherFilesKept) {
  const std::string ours = std::to_string(::getpid());
  const std::string gone = std::to_string(std::numeric_limits<int>::max() - 1);
  std::filesystem::create_directories(File().parent_path());
  const std::filesystem::path leftovers[] = {File().string() + ".tmp-" + ours + "-1",
                                             File().string() + ".tmp-" + ours + "-2"};
  const std::filesystem::path kept[] = {File().parent_path() / "report.tmp-2024-06",
                                        File().parent_path() / ("notes.txt.tmp-" + gone + "-1")};
  for (const auto& path : leftovers) WriteFile(path, "{half");
  for (const auto& path : kept) WriteFile(path, "mine");
  PlayerPrefs::SetInt("quality", 2);
  Frame();
  EXPECT_EQ(std::get<int>(OnDisk().at("quality")), 2);
  for (const auto& path : leftovers) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  for (const auto& path : kept) EXPECT_EQ(ReadFile(path), "mine") << path;
  EXPECT_EQ(Errors(), "");
}

TEST_F(PlayerPrefsTest, MissingKeysGiveZeroOrTheDefault) {
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 8), 8);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent", 0.5f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("absent", "English"), "English");
}

// A write of another type replaces the value; reads of the other types give their default.
TEST_F(PlayerPrefsTest, AWriteOfAnotherTypeReplacesTheValue) {
  struct Case {
    const char* name;
    void (*write)();
    int asInt;
    float asFloat;
    const char* asString;
  };
  const Case cases[] = {
      {"int over string", [] { PlayerPrefs::SetString("k", "text"), PlayerPrefs::SetInt("k", 3); }, 3, -1,
       "-"},
      {"float over int", [] { PlayerPrefs::SetInt("k", 3), PlayerPrefs::SetFloat("k", 2.5f); }, -1, 2.5f,
       "-"},
      {"string over float", [] { PlayerPrefs::SetFloat("k", 2.5f), PlayerPrefs::SetString("k", "7"); }, -1,
       -1, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    c.write();
    for (int restarted = 0; restarted < 2; ++restarted) {
      EXPECT_TRUE(PlayerPrefs::HasKey("k"));
      EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.asInt);
      EXPECT_EQ(PlayerPrefs::GetFloat("k", -1), c.asFloat);
      EXPECT_EQ(PlayerPrefs::GetString("k", "-"), c.asString);
      Restart();
    }
  }
}

TEST_F(PlayerPrefsTest, DeletionsPersist) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  Restart();
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("missing");
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

// The damaged file is kept aside for the player, reported once, and the preferences start empty; the
// next write makes a good file again.
TEST_F(PlayerPrefsTest, ADamagedFileIsReportedOnceKeptAsideAndReadAsEmpty) {
  PlayerPrefs::SetInt("slots", 2);
  Frame();
  const std::string good = ReadFile(File());
  const struct {
    const char* name;
    std::string bytes;
  } damages[] = {
      {"not JSON", "\x01\x02garbage"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"another file", R"({"format": "something else", "version": 1, "values": []})"},
      {"a newer version", R"({"format": "vellumgate-preferences", "version": 2, "values": []})"},
      {"an int out of range",
       R"({"format": "vellumgate-preferences", "version": 1, "values": [{"key": "a", "int": 4294967296}]})"},
      {"a key twice",
       R"({"format": "vellumgate-preferences", "version": 1, "values": [{"key": "a", "int": 1}, {"key": "a", "int": 2}]})"},
      {"two values",
       R"({"format": "vellumgate-preferences", "version": 1, "values": [{"key": "a", "int": 1, "float": 0}]})"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::filesystem::remove(std::filesystem::path(File()) += ".damaged");
    WriteFile(File(), damage.bytes);
    log().Clear();
    Restart();
    EXPECT_EQ(log().Count(LogLevel::Error, "damaged"), 1) << Errors();
    EXPECT_FALSE(PlayerPrefs::HasKey("slots"));
    EXPECT_EQ(ReadFile(std::filesystem::path(File()) += ".damaged"), damage.bytes);

    PlayerPrefs::SetInt("slots", 2);
    Frames(2);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("slots"), 2);
    EXPECT_EQ(log().Count(LogLevel::Error), 1) << Errors();
  }
}

TEST_F(PlayerPrefsTest, AnOlderDamagedCopyIsNotReplaced) {
  WriteFile(File(), "first");
  Restart();
  WriteFile(File(), "second");
  Restart();
  EXPECT_EQ(ReadFile(std::filesystem::path(File()) += ".damaged"), "first");
  EXPECT_EQ(ReadFile(std::filesystem::path(File()) += ".damaged-2"), "second");
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheFileReportsAndIsRetried) {
  PlayerPrefs::SetInt("slots", 1);
  Frame();
  AtomicFile::FailNextWrite();
  PlayerPrefs::SetInt("slots", 2);
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Error, "cannot write"), 1);
  EXPECT_EQ(std::get<int>(OnDisk().at("slots")), 1);
  Frames(2);  // no new change: no new attempt, no new line
  EXPECT_EQ(log().Count(LogLevel::Error), 1);

  AtomicFile::FailNextWrite();
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(std::get<int>(OnDisk().at("slots")), 2);
  for (const auto& entry : std::filesystem::directory_iterator(dataDirectory())) {
    EXPECT_EQ(entry.path().filename(), File().filename()) << "a temporary file was left behind";
  }
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsNeverWrittenOver) {
  engine().Quit();
  std::filesystem::create_directories(File() / "inside");  // a directory where the file should be
  Restart();
  EXPECT_EQ(log().Count(LogLevel::Error, "is a folder, not a file"), 1) << Errors();
  PlayerPrefs::SetInt("slots", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("slots"), 3);  // kept in memory for this run
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
}

}  // namespace
}  // namespace vg::test
