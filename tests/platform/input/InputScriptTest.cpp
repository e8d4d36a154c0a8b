#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/InputScript.h"

namespace vg::input {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Timeline(const InputScript& script) {
  std::vector<std::string> out;
  for (const InputEvent& event : script.events()) {
    out.push_back(std::to_string(event.line) + "@" + std::to_string(event.time).substr(0, 4) + " " +
                  Describe(event));
  }
  return out;
}

TEST(InputScriptTest, ReadsEventsInTimeOrderKeepingFileOrderOnTies) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse(
      "# the title: wait, then confirm\n"
      "\n"
      "2.5  Return  press\n"
      "0.5\tRightArrow hold 1.25   # walk\r\n"
      "2.5 Return release\n"
      "   \n"
      "1 Jump press # no space before the comment#\n"
      "1 Jump release",
      "demo.input", error);
  ASSERT_TRUE(script) << error;
  EXPECT_THAT(Timeline(*script),
              ElementsAre("4@0.50 hold RightArrow 1.25 s", "7@1.00 press Jump", "8@1.00 release Jump",
                          "3@2.50 press Return", "5@2.50 release Return"));
  EXPECT_DOUBLE_EQ(script->events()[0].duration, 1.25);
  EXPECT_EQ(script->events()[0].action, InputAction::Hold);
}

TEST(InputScriptTest, AHoldMayGiveTheControlsValue) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse(
      "1 LeftStickUp hold 2 at 0.5\n"
      "2 LeftStickLeft hold 1 at 0.75   # most of the way left\n"
      "3 LeftStickUp hold 1\n",
      "walk.input", error);
  ASSERT_TRUE(script) << error;
  EXPECT_THAT(Timeline(*script),
              ElementsAre("1@1.00 hold LeftStickUp 2 s at 0.5", "2@2.00 hold LeftStickLeft 1 s at 0.75",
                          "3@3.00 hold LeftStickUp 1 s"));
  EXPECT_FLOAT_EQ(script->events()[0].value, 0.5f);
  EXPECT_FLOAT_EQ(script->events()[2].value, 1.0f);
}

TEST(InputScriptTest, AnEmptyScriptHasNoEvents) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse("# nothing yet\n\n", "empty.input", error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(script->events().empty());
}

struct BadLine {
  const char* text;
  const char* error;
};

class InputScriptErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrorTest, NamesTheFileTheLineAndWhatIsWrong) {
  std::string error;
  EXPECT_FALSE(InputScript::Parse(GetParam().text, "demo.input", error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrorTest,
    ::testing::Values(
        BadLine{"1 Space", "demo.input:1: expected \"<seconds> <control> press|release|hold <seconds>\""},
        BadLine{"# ok\n1.0 Space press\nsoon Space press",
                "demo.input:3: \"soon\" is not a time in seconds (0 or more)"},
        BadLine{"-1 Space press", "demo.input:1: \"-1\" is not a time in seconds (0 or more)"},
        BadLine{"1.5s Space press", "demo.input:1: \"1.5s\" is not a time in seconds (0 or more)"},
        BadLine{"nan Space press", "demo.input:1: \"nan\" is not a time in seconds (0 or more)"},
        BadLine{"inf Space press", "demo.input:1: \"inf\" is not a time in seconds (0 or more)"},
        BadLine{"1 ../Space press", "demo.input:1: \"../Space\" is not a key or control name"},
        BadLine{"1 9 press", "demo.input:1: \"9\" is not a key or control name"},
        BadLine{"1 Space tap", "demo.input:1: unknown action \"tap\" (press, release or hold <seconds>)"},
        BadLine{"1 Space Press", "demo.input:1: unknown action \"Press\" (press, release or hold <seconds>)"},
        BadLine{"1 Space hold", "demo.input:1: hold needs a duration in seconds"},
        BadLine{"1 Space hold 0", "demo.input:1: \"0\" is not a duration in seconds above 0"},
        BadLine{"1 Space hold long", "demo.input:1: \"long\" is not a duration in seconds above 0"},
        BadLine{"1 Space press now", "demo.input:1: unexpected \"now\" after the action"},
        BadLine{"1 LeftStickUp hold 2 at", "demo.input:1: hold at needs a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at 1.5",
                "demo.input:1: \"1.5\" is not a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at -2",
                "demo.input:1: \"-2\" is not a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at -0.5",
                "demo.input:1: \"-0.5\" is not a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at 0",
                "demo.input:1: \"0\" is not a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at half",
                "demo.input:1: \"half\" is not a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at nan",
                "demo.input:1: \"nan\" is not a control value above 0 and up to 1"},
        BadLine{"1 LeftStickUp hold 2 at 0.5 0.5", "demo.input:1: unexpected \"0.5\" after the action"},
        BadLine{"1 Space hold 2 3", "demo.input:1: unexpected \"3\" after the action"},
        // Rejected words are shown escaped, so the message stays one honest line, and cut short.
        BadLine{"1 Sp\x1b[2Jace press", "demo.input:1: \"Sp\\x1B[2Jace\" is not a key or control name"},
        BadLine{"1 \xff\xfeKey press", "demo.input:1: \"\\xFF\\xFEKey\" is not a key or control name"},
        BadLine{"1 Space \"pr\\ess\"",
                "demo.input:1: unknown action \"\\\"pr\\\\ess\\\"\" (press, release or hold "
                "<seconds>)"},
        BadLine{"1 Space hold 1\v2", "demo.input:1: \"1\\x0B2\" is not a duration in seconds above 0"},
        BadLine{"1 Space "
                "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt"
                "tttttt",
                "demo.input:1: unknown action "
                "\"tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt\"... (98 "
                "bytes) "
                "(press, release or hold <seconds>)"},
        BadLine{"1 mouse move 10", "demo.input:1: expected \"<seconds> mouse move <x> <y>\""},
        BadLine{"1 mouse move 10 up", "demo.input:1: \"up\" is not a number"},
        BadLine{"1 mouse drag 1 2", "demo.input:1: unknown mouse action \"drag\" (move or scroll)"},
        BadLine{"1 mouse scroll", "demo.input:1: expected \"<seconds> mouse scroll <delta>\""},
        BadLine{"1 gui click 1 2 3", "demo.input:1: expected \"<seconds> gui click <x> <y>\""},
        BadLine{"1 gui slider 1 2", "demo.input:1: expected \"<seconds> gui slider <x> <y> <value>\""},
        BadLine{"1 gui tap 1 2", "demo.input:1: unknown gui action \"tap\" (click or slider)"}));

TEST(InputScriptTest, ReadsMouseMovesButtonsTheWheelAndOverlayClicksAndSliders) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse(
      "1.0 mouse move 320 -12.5\n"
      "1.0 Mouse0 press\n"
      "1.5 mouse scroll -0.25\n"
      "2.0 gui click 100 40\n"
      "2.5 gui slider 100 80 0.75   # the volume\n",
      "pointer.input", error);
  ASSERT_TRUE(script) << error;
  EXPECT_THAT(Timeline(*script),
              ElementsAre("1@1.00 mouse move 320 -12.5", "2@1.00 press Mouse0", "3@1.50 mouse scroll -0.25",
                          "4@2.00 gui click 100 40", "5@2.50 gui slider 100 80 0.75"));
  EXPECT_EQ(script->events()[4].action, InputAction::GuiSlider);
  EXPECT_TRUE(script->events()[0].control.empty());
}

TEST(InputScriptTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(InputScript::ReadFile("/nonexistent/demo.input", error));
  EXPECT_EQ(error, "/nonexistent/demo.input: cannot be read: there is no such file");
}

}  // namespace
}  // namespace vg::input
