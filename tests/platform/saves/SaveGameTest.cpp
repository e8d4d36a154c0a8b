#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/saves/SaveFile.h"
#include "platform/saves/SaveGame.h"
#include "support/EngineTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using saves::SaveGame;
using ::testing::ElementsAre;

enum class Mood { Calm, Angry = 7 };

struct Entry {
  int count = 0;
  std::string label;
  std::vector<float> weights;

  static void Reflect(ClassBuilder<Entry>& c) {
    c.Field("count", &Entry::count);
    c.Field("label", &Entry::label);
    c.Field("weights", &Entry::weights);
  }
};

// One field of every kind a save can hold.
struct Everything {
  bool flag = false;
  int number = 0;
  unsigned count = 0;
  std::int64_t highest = 0;
  std::int64_t lowest = 0;
  float ratio = 0.0f;
  float notANumber = 0.0f;
  float negativeZero = 0.0f;
  std::string text;
  std::optional<std::string> absent;
  std::optional<std::string> empty;
  Mood mood = Mood::Calm;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion rotation;
  Color color;
  Rect rect;
  LayerMask mask;
  std::vector<int> numbers;
  std::vector<std::string> texts;
  Entry entry;
  std::vector<Entry> entries;
  int addedLater = 42;

  static void Reflect(ClassBuilder<Everything>& c) {
    c.Field("flag", &Everything::flag);
    c.Field("number", &Everything::number);
    c.Field("count", &Everything::count);
    c.Field("highest", &Everything::highest);
    c.Field("lowest", &Everything::lowest);
    c.Field("ratio", &Everything::ratio);
    c.Field("notANumber", &Everything::notANumber);
    c.Field("negativeZero", &Everything::negativeZero);
    c.Field("text", &Everything::text);
    c.Field("absent", &Everything::absent);
    c.Field("empty", &Everything::empty);
    c.Field("mood", &Everything::mood);
    c.Field("v2", &Everything::v2);
    c.Field("v3", &Everything::v3);
    c.Field("v4", &Everything::v4);
    c.Field("rotation", &Everything::rotation);
    c.Field("color", &Everything::color);
    c.Field("rect", &Everything::rect);
    c.Field("mask", &Everything::mask);
    c.Field("numbers", &Everything::numbers);
    c.Field("texts", &Everything::texts);
    c.Field("entry", &Everything::entry);
    c.Field("entries", &Everything::entries);
    c.Field("addedLater", &Everything::addedLater);
  }
};

struct Small {
  int value = 0;
  static void Reflect(ClassBuilder<Small>& c) { c.Field("value", &Small::value); }
};

struct WithReference {
  Ref<GameObject> target;
  static void Reflect(ClassBuilder<WithReference>& c) { c.Field("target", &WithReference::target); }
};

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
std::vector<uint32_t> Bits(std::initializer_list<float> fs) {
  std::vector<uint32_t> out;
  for (const float f : fs) out.push_back(Bits(f));
  return out;
}

Everything Filled() {
  Everything e;
  e.flag = true;
  e.number = std::numeric_limits<int>::min();
  e.count = std::numeric_limits<unsigned>::max();
  e.highest = std::numeric_limits<std::int64_t>::max();
  e.lowest = std::numeric_limits<std::int64_t>::min();
  e.ratio = std::bit_cast<float>(0x00000001u);  // the smallest denormal
  e.notANumber = std::bit_cast<float>(0xffc0beefu);
  e.negativeZero = -0.0f;
  e.text = std::string("caf\xc3\xa9 \xff\xfe\0end", 12);
  e.empty = "";
  e.mood = Mood::Angry;
  e.v2 = {1.5f, -2.25f};
  e.v3 = {std::numeric_limits<float>::infinity(), 0.1f, -0.0f};
  e.v4 = {1, 2, 3, std::numeric_limits<float>::quiet_NaN()};
  e.rotation = {0.0f, 0.70710677f, 0.0f, 0.70710677f};
  e.color = {0.2f, 0.4f, 0.6f, 1.0f};
  e.rect = {1, 2, -3, 4};
  e.mask = LayerMask(1 << 31);
  e.numbers = {3, -1, 0};
  e.texts = {"", "a\nb", "\"quoted\""};
  e.entry = {5, "five", {0.5f, -0.0f}};
  e.entries = {{1, "one", {}}, {2, "two", {std::bit_cast<float>(0x7f800001u)}}};
  e.addedLater = 7;
  return e;
}

void ExpectSame(const Everything& a, const Everything& b) {
  EXPECT_EQ(a.flag, b.flag);
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.count, b.count);
  EXPECT_EQ(a.highest, b.highest);
  EXPECT_EQ(a.lowest, b.lowest);
  EXPECT_EQ(Bits(a.ratio), Bits(b.ratio));
  EXPECT_EQ(Bits(a.notANumber), Bits(b.notANumber));
  EXPECT_EQ(Bits(a.negativeZero), Bits(b.negativeZero));
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.absent, b.absent);
  EXPECT_EQ(a.empty, b.empty);
  EXPECT_EQ(a.mood, b.mood);
  EXPECT_EQ(Bits({a.v2.x, a.v2.y}), Bits({b.v2.x, b.v2.y}));
  EXPECT_EQ(Bits({a.v3.x, a.v3.y, a.v3.z}), Bits({b.v3.x, b.v3.y, b.v3.z}));
  EXPECT_EQ(Bits({a.v4.x, a.v4.y, a.v4.z, a.v4.w}), Bits({b.v4.x, b.v4.y, b.v4.z, b.v4.w}));
  EXPECT_EQ(Bits({a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w}),
            Bits({b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w}));
  EXPECT_EQ(Bits({a.color.r, a.color.g, a.color.b, a.color.a}),
            Bits({b.color.r, b.color.g, b.color.b, b.color.a}));
  EXPECT_EQ(Bits({a.rect.x, a.rect.y, a.rect.width, a.rect.height}),
            Bits({b.rect.x, b.rect.y, b.rect.width, b.rect.height}));
  EXPECT_EQ(a.mask.value, b.mask.value);
  EXPECT_EQ(a.numbers, b.numbers);
  EXPECT_EQ(a.texts, b.texts);
  ASSERT_EQ(a.entries.size(), b.entries.size());
  for (std::size_t i = 0; i <= a.entries.size(); ++i) {
    const Entry& x = i == a.entries.size() ? a.entry : a.entries[i];
    const Entry& y = i == b.entries.size() ? b.entry : b.entries[i];
    EXPECT_EQ(x.count, y.count);
    EXPECT_EQ(x.label, y.label);
    std::vector<uint32_t> xw, yw;
    for (const float w : x.weights) xw.push_back(Bits(w));
    for (const float w : y.weights) yw.push_back(Bits(w));
    EXPECT_EQ(xw, yw);
  }
  EXPECT_EQ(a.addedLater, b.addedLater);
}

class SaveGameTest : public EngineTest {
 protected:
  std::filesystem::path FileOf(const std::string& id) const {
    return dataDirectory() / "saves" / (id + ".save");
  }
  std::string ReadFile(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> FilesInDataDirectory() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDirectory())) {
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(dataDirectory()).string());
    }
    return files;
  }
  int LoadedValue(const std::string& id) {
    const std::optional<Small> small = SaveGame::Load<Small>(id);
    return small ? small->value : -1;
  }
};

TEST_F(SaveGameTest, ARecordWithEveryFieldTypeRoundTripsBitExactly) {
  const Everything saved = Filled();
  ASSERT_TRUE(SaveGame::Save("slot1", saved)) << Errors();
  Restart();
  const std::optional<Everything> loaded = SaveGame::Load<Everything>("slot1");
  ASSERT_TRUE(loaded.has_value()) << Errors();
  ExpectSame(saved, *loaded);
  EXPECT_EQ(Errors(), "");
}

TEST_F(SaveGameTest, AWriteNotesTheSaveAndExistsFollowsSaveAndDelete) {
  RunTraceRecorder trace;
  EXPECT_FALSE(SaveGame::Exists("slot0"));
  EXPECT_TRUE(SaveGame::Save("slot0", Small{1}));
  EXPECT_TRUE(SaveGame::Exists("slot0"));
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveGame::Save("slot0", Small{2}));
  EXPECT_TRUE(SaveGame::Delete("slot0"));
  EXPECT_FALSE(SaveGame::Exists("slot0"));
  EXPECT_TRUE(SaveGame::Delete("slot0"));  // already gone: nothing to do
  EXPECT_FALSE(SaveGame::Load<Small>("slot0").has_value());
  EXPECT_THAT(trace.notes(), ElementsAre("save: slot0"));
}

TEST_F(SaveGameTest, AFailedWriteReportsAndLeavesThePreviousFileLoadable) {
  ASSERT_TRUE(SaveGame::Save("slot0", Small{1}));
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveGame::Save("slot0", Small{2}));
  EXPECT_EQ(log().Count(LogLevel::Error, "slot0"), 1) << Errors();
  EXPECT_EQ(LoadedValue("slot0"), 1);

  // A failed first write leaves no file at all, and no temporary file is left behind.
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveGame::Save("slot1", Small{1}));
  EXPECT_FALSE(SaveGame::Exists("slot1"));
  SaveGame::FailNextWrite();
  EXPECT_FALSE(SaveGame::Copy("slot0", "slot2"));
  EXPECT_FALSE(SaveGame::Exists("slot2"));
  EXPECT_THAT(FilesInDataDirectory(), ElementsAre("saves/slot0.save"));
}

TEST_F(SaveGameTest, ASaveAfterLeftoverTemporaryFilesLeavesNone) {
  // Killed runs' temporary files: no process has such an id, or it is ours (a killed earlier run with
  // the same pid). A live process's is in flight.
  const std::string gone = std::to_string(std::numeric_limits<int>::max() - 1);
  const std::string live = std::to_string(::getppid());
  const std::string ours = std::to_string(::getpid());
  const std::filesystem::path folder = dataDirectory() / "saves";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> leftovers = {
      "slot0.save.tmp-" + gone + "-1", "slot0.save.tmp-" + gone + "-45", "slot7.save.tmp-" + gone + "-3",
      "slot0.save.tmp-" + ours + "-9", "slot0.save.tmp-" + ours + "-1"};
  const std::vector<std::string> kept = {
      "slot0.save.tmp-" + live + "-2",
      "notes.tmp-1-2x",
      "slot0.save.tmp--1",
      "my.tmp-" + gone,
      "slot0.save.damaged",
      // Not a save's name: a user's own files in a folder the game writes into.
      "report.tmp-2024-06",
      "report.tmp-" + gone + "-1",
      "notes.txt.tmp-" + gone + "-1",
      ".tmp-" + gone + "-1",
      // Process ids no process can have: past INT_MAX (once cast to a negative pid), and zero.
      "slot0.save.tmp-2147483648-1",
      "slot0.save.tmp-4294967297-1",
      "slot0.save.tmp-99999999999999999999999-1",
      "slot0.save.tmp-0-1",
  };
  for (const std::string& name : leftovers) WriteFile(folder / name, "half a save");
  for (const std::string& name : kept) WriteFile(folder / name, "someone's file");

  ASSERT_TRUE(SaveGame::Save("slot0", Small{1})) << Errors();
  for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_EQ(LoadedValue("slot0"), 1);
  EXPECT_EQ(Errors(), "");
}

TEST_F(SaveGameTest, ADamagedSaveLoadsAsAFailure) {
  ASSERT_TRUE(SaveGame::Save("slot0", Filled()));
  ASSERT_TRUE(SaveGame::Save("small", Small{3}));
  const std::string good = ReadFile(FileOf("slot0"));
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x04;
  // The file itself damaged: it is never copied over a sound save either.
  const std::string damagedFiles[] = {
      flipped,                           // a changed byte
      good.substr(0, good.size() - 10),  // cut short
      good + "x",                        // extended
      "",                                // empty
      good.substr(good.find('\n') + 1),  // no header
      "VGSAVE 2" + good.substr(8),       // a newer format
  };
  // A sound file whose record is not an Everything.
  const std::string wrongRecords[] = {
      ReadFile(FileOf("small")),
      saves::SaveFile::Compose("Everything", "{not json"),
      saves::SaveFile::Compose("Everything", R"({"number": "seven"})"),
      saves::SaveFile::Compose("Everything", R"({"number": 2147483648})"),
      saves::SaveFile::Compose("Everything", R"({"highest": 9223372036854775808})"),
      saves::SaveFile::Compose("Everything", R"({"ratio": 0.5})"),
      saves::SaveFile::Compose("Everything", R"({"v3": [0, 0]})"),
      saves::SaveFile::Compose("Everything", R"({"entries": [{"weights": [1, -1]}]})"),
  };
  auto expectFailedLoad = [&](const std::string& bytes, const char* expected) {
    WriteFile(FileOf("slot0"), bytes);
    log().Clear();
    EXPECT_FALSE(SaveGame::Load<Everything>("slot0").has_value());
    EXPECT_EQ(log().Count(LogLevel::Error, expected), 1) << Errors();
  };
  for (const std::string& bytes : damagedFiles) {
    SCOPED_TRACE(bytes.substr(0, 40));
    expectFailedLoad(bytes, "damaged");
    EXPECT_FALSE(SaveGame::Copy("slot0", "small"));
    EXPECT_FALSE(SaveGame::Move("slot0", "small"));
    EXPECT_EQ(LoadedValue("small"), 3);
  }
  for (const std::string& bytes : wrongRecords) {
    SCOPED_TRACE(bytes);
    expectFailedLoad(bytes, "");
  }
}

TEST_F(SaveGameTest, ASaveSetAsideIsKeptWholeAndItsIdentifierIsFreeAgain) {
  ASSERT_TRUE(SaveGame::Save("slot0", Small{3}));
  WriteFile(FileOf("slot0"), "damaged");
  std::filesystem::path aside;
  EXPECT_TRUE(SaveGame::SetAside("slot0", &aside));
  EXPECT_FALSE(SaveGame::Exists("slot0"));
  EXPECT_EQ(aside, FileOf("slot0").string() + ".damaged");
  EXPECT_EQ(ReadFile(aside), "damaged");
  ASSERT_TRUE(SaveGame::Save("slot0", Small{4}));
  EXPECT_EQ(LoadedValue("slot0"), 4);
  // A second one goes next to the first, which stays as it was.
  WriteFile(FileOf("slot0"), "damaged again");
  EXPECT_TRUE(SaveGame::SetAside("slot0", &aside));
  EXPECT_EQ(aside, FileOf("slot0").string() + ".damaged-2");
  EXPECT_EQ(ReadFile(aside), "damaged again");
  EXPECT_EQ(ReadFile(FileOf("slot0").string() + ".damaged"), "damaged");
  EXPECT_EQ(SaveGame::FileOf("slot0"), FileOf("slot0"));
  EXPECT_EQ(SaveGame::FileOf("../slot0"), std::filesystem::path());
  EXPECT_TRUE(SaveGame::SetAside("none")) << "a missing file is no failure";
  EXPECT_FALSE(SaveGame::SetAside("../escape"));
}

TEST_F(SaveGameTest, FieldsTheFileDoesNotHaveKeepTheirDefaults) {
  WriteFile((std::filesystem::create_directories(dataDirectory() / "saves"), FileOf("old")),
            saves::SaveFile::Compose("Everything", R"({"number": 5, "droppedField": true})"));
  const std::optional<Everything> loaded = SaveGame::Load<Everything>("old");
  ASSERT_TRUE(loaded.has_value()) << Errors();
  EXPECT_EQ(loaded->number, 5);
  EXPECT_EQ(loaded->addedLater, 42);
}

TEST_F(SaveGameTest, IdentifiersOtherThanLettersDigitsDashAndUnderscoreAreRefused) {
  ASSERT_TRUE(SaveGame::Save("good", Small{1}));
  const std::string bad[] = {"",
                             "/",
                             "a/b",
                             "..",
                             ".",
                             "../good",
                             "/tmp/x",
                             "a b",
                             "a.save",
                             "é",
                             "slot\n",
                             "slot\\x",
                             "~",
                             std::string(65, 'a'),
                             std::string("a\0b", 3)};
  for (const std::string& id : bad) {
    SCOPED_TRACE(id);
    log().Clear();
    EXPECT_FALSE(SaveGame::IsValidId(id));
    EXPECT_FALSE(SaveGame::Save(id, Small{2}));
    EXPECT_FALSE(SaveGame::Load<Small>(id).has_value());
    EXPECT_FALSE(SaveGame::Exists(id));
    EXPECT_FALSE(SaveGame::Delete(id));
    EXPECT_FALSE(SaveGame::Copy("good", id));
    EXPECT_FALSE(SaveGame::Copy(id, "good"));
    EXPECT_FALSE(SaveGame::Move(id, "good"));
    EXPECT_FALSE(SaveGame::Move("good", id));
    EXPECT_EQ(log().Count(LogLevel::Error, "not a save identifier"), 8) << Errors();
  }
  EXPECT_THAT(FilesInDataDirectory(), ElementsAre("saves/good.save"));
  EXPECT_EQ(LoadedValue("good"), 1);
  for (const std::string& id : {std::string("A-z_09"), std::string(64, 'x')})
    EXPECT_TRUE(SaveGame::Save(id, Small{3})) << id;
}

TEST_F(SaveGameTest, CopyAndMoveReplaceTheTargetAndNeedASoundSource) {
  ASSERT_TRUE(SaveGame::Save("slot1", Small{1}));
  ASSERT_TRUE(SaveGame::Save("slot2", Small{2}));
  EXPECT_TRUE(SaveGame::Copy("slot1", "slot2"));
  EXPECT_EQ(LoadedValue("slot1"), 1);
  EXPECT_EQ(LoadedValue("slot2"), 1);
  EXPECT_TRUE(SaveGame::Copy("slot1", "slot1"));
  EXPECT_EQ(LoadedValue("slot1"), 1);

  ASSERT_TRUE(SaveGame::Save("slot3", Small{3}));
  EXPECT_TRUE(SaveGame::Move("slot3", "slot2"));
  EXPECT_FALSE(SaveGame::Exists("slot3"));
  EXPECT_EQ(LoadedValue("slot2"), 3);

  EXPECT_FALSE(SaveGame::Copy("missing", "slot2"));
  EXPECT_FALSE(SaveGame::Move("missing", "slot2"));
  EXPECT_EQ(LoadedValue("slot2"), 3);
  EXPECT_EQ(log().Count(LogLevel::Error, "no such save"), 2) << Errors();
}

TEST_F(SaveGameTest, AReferenceToAnEngineObjectCannotBeSaved) {
  WithReference record{GameObject::Create("Target")};
  EXPECT_FALSE(SaveGame::Save("slot0", record));
  EXPECT_EQ(log().Count(LogLevel::Error, "WithReference.target: reference cannot be kept in a save file"), 1)
      << Errors();
  EXPECT_FALSE(SaveGame::Exists("slot0"));
}

}  // namespace
}  // namespace vg::test
