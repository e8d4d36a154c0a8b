#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Checked.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ::testing::HasSubstr;

TEST(CheckedTest, AtGivesTheElementAndABadIndexIsAScriptErrorNamingIt) {
  std::vector<int> list{4, 5, 6};
  At(list, 1) = 50;  // a reference into the list
  EXPECT_EQ(list[1], 50);
  const std::array<std::string, 2> names{"a", "b"};
  EXPECT_EQ(At(names, 1), "b");
  int plain[3] = {7, 8, 9};
  EXPECT_EQ(At(plain, 2), 9);
  struct Case {
    std::ptrdiff_t index;
    const char* message;
  };
  for (const Case c : {Case{.index = -1, .message = "Index -1 is out of range of a list of 3"},
                       Case{.index = 3, .message = "Index 3 is out of range of a list of 3"}}) {
    SCOPED_TRACE(c.index);
    try {
      (void)At(list, c.index);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(InRange(list, c.index));
  }
  std::vector<int> empty;
  EXPECT_THROW((void)At(empty, 0), ScriptError);
  EXPECT_TRUE(InRange(list, 0));
  EXPECT_TRUE(InRange(list, 2));
}

using CheckedEngineTest = EngineTest;

TEST_F(CheckedEngineTest, ABadIndexInAnUpdateIsLoggedOnceAndTheFrameGoesOn) {
  struct Picker : MonoBehaviour {
    std::vector<int> slots{1, 2};
    int index = 2;
    int picked = 0;
    void Update() override { picked = At(slots, index); }
  };
  struct After : MonoBehaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  Ref<Picker> picker = Spawn<Picker>("Picker");
  Ref<After> after = Spawn<After>("After");
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Error, "Picker.Update: Index 2 is out of range of a list of 2"), 1)
      << Errors();
  EXPECT_EQ(after->updates, 1) << "the next component still runs";
  picker->index = 1;
  Frame();
  EXPECT_EQ(picker->picked, 2);
  EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace vg::test
