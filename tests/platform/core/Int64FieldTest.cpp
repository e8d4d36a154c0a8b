#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentTest.h"

namespace vg::test {
namespace {

using ::testing::HasSubstr;

class Counter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Counter>& c) {
    c.Field("ticks", &Counter::ticks);
    c.Field("history", &Counter::history);
  }
  std::int64_t ticks = 0;
  std::vector<std::int64_t> history;
};

class Int64FieldTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Registry::Instance().Register<Counter>("Counter");
  }

  static std::string Scene(const std::string& ticks) {
    return R"({"objects": [{"id": 1, "name": "Clock", "components": [{"type": "Counter", "fields": {"ticks": )" +
           ticks + R"(}}]}]})";
  }
};

// Values beyond 32 bits, and both ends of the range, read from a scene and are written back unchanged.
TEST_F(Int64FieldTest, WideValuesReadAndWriteBackWithoutLoss) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{1} << 40,
                                   std::int64_t{9007199254740993}, kMin, kMax}) {
    SCOPED_TRACE(value);
    std::vector<Ref<GameObject>> roots;
    LoadScene(1, [&] { roots = Read(Scene(std::to_string(value))).Instantiate(); });
    const Ref<Counter> counter = roots.at(0)->GetComponent<Counter>();
    EXPECT_EQ(counter->ticks, value);
    const std::vector<std::int64_t> history = {value, -(value / 2)};
    counter->history = history;
    const std::string written = SceneDocument::Capture(roots).Write();
    EXPECT_THAT(written, HasSubstr(std::to_string(value)));
    // The next scene replaces this one.
    std::vector<Ref<GameObject>> again;
    LoadScene(1, [&] { again = Read(written).Instantiate(); });
    const Ref<Counter> copy = again.at(0)->GetComponent<Counter>();
    EXPECT_EQ(copy->ticks, value);
    EXPECT_EQ(copy->history, history);
  }
}

// A value the field cannot hold is refused with the error naming the file, the object and the field.
TEST_F(Int64FieldTest, ValuesOutOfRangeOrNotIntegersAreRefused) {
  struct Case {
    const char* name;
    std::string ticks;
    const char* problem;
  };
  const Case cases[] = {
      {.name = "one above the largest", .ticks = "9223372036854775808", .problem = "must be from"},
      {.name = "largest unsigned", .ticks = "18446744073709551615", .problem = "must be from"},
      {.name = "below the smallest", .ticks = "-9223372036854775809", .problem = "expected an integer"},
      {.name = "a fraction", .ticks = "1.5", .problem = "expected an integer"},
      {.name = "a text", .ticks = "\"12\"", .problem = "expected an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("clock.scene", Scene(c.ticks));
    std::string error;
    EXPECT_FALSE(SceneDocument::ReadFile(content() / "clock.scene", error).has_value());
    EXPECT_THAT(error, HasSubstr("clock.scene: "));
    EXPECT_THAT(error, HasSubstr("object 1 \"Clock\""));
    EXPECT_THAT(error, HasSubstr("Counter.ticks"));
    EXPECT_THAT(error, HasSubstr(c.problem));
  }
}

}  // namespace
}  // namespace vg::test
