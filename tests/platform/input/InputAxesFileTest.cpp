#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/LayerNamesFile.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxesFile.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using input::Input;
using input::InputAxesFile;
using ::testing::HasSubstr;

class InputAxesFileTest : public EngineTest {
 protected:
  void TearDown() override {
    LayerMask::ResetLayerNames();
    EngineTest::TearDown();
  }
  static bool ParseAxes(std::string_view text) {
    std::string error;
    const bool ok = InputAxesFile::Parse(text, "axes.json", error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
};

TEST_F(InputAxesFileTest, CustomAxesReadKeysTheMouseAndTheController) {
  ASSERT_TRUE(ParseAxes(R"json({"axes": [
    {"name": "Strafe", "keys": {"negative": "q", "positive": "e"}},
    {"name": "Look X", "mouse": "x", "sensitivity": 0.5},
    {"name": "Zoom", "mouse": "wheel", "sensitivity": 2},
    {"name": "Aim", "controller": "RightStickRight", "controllerNegative": "RightStickLeft", "deadZone": 0.2}]})json"));
  input::InputDevicePtr pad = input().AttachController("Pad");
  input().Press(input::KeyCode::E);
  input().SetMousePosition(Vector2(10, 0));
  input().Scroll(0.25f);
  input().Press(pad, input::InputControlType::RightStickLeft, 0.6f);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Strafe"), 1.0f);
  EXPECT_EQ(Input::GetAxis("Look X"), 5.0f);
  EXPECT_EQ(Input::GetAxisRaw("Zoom"), 0.5f);
  EXPECT_NEAR(Input::GetAxis("Aim"), -0.5f, 1e-6f) << "rescaled outside the dead zone";
  input().Press(pad, input::InputControlType::RightStickLeft, 0.15f);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Look X"), 0.0f) << "the mouse did not move again";
  EXPECT_EQ(Input::GetAxisRaw("Zoom"), 0.0f) << "the wheel moves for one frame";
  EXPECT_EQ(Input::GetAxisRaw("Aim"), 0.0f) << "inside the dead zone";
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "the file replaced the table";
  EXPECT_EQ(log().Count(LogLevel::Error, "unknown axis 'Horizontal'"), 1);
}

TEST_F(InputAxesFileTest, WithoutAFileTheBuiltInAxesStay) {
  std::string error;
  EXPECT_TRUE(InputAxesFile::Load(dataDirectory() / "none.json", error)) << error;
  input().Press(input::KeyCode::D);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(InputAxesFileTest, BadFilesAreErrorsAndChangeNothing) {
  struct Bad {
    const char* text;
    const char* fragment;
  };
  const Bad cases[] = {
      {R"({"axes": [{"keys": {}}]})", "axes.json: axes[0]: name must be"},
      {R"({"axes": [{"name": "A", "keys": {"negative": "nokey"}}]})", "keys.negative must be a key name"},
      {R"({"axes": [{"name": "A", "mouse": "z"}]})", "mouse must be"},
      {R"({"axes": [{"name": "A", "controller": "Wheel9"}]})", "controller must be a control name"},
      {R"({"axes": [{"name": "A", "mouse": "x", "keys": {}}]})", "one source"},
      {R"({"axes": [{"name": "A", "deadZone": 1}]})", "deadZone must be below 1"},
      {R"({"axes": [{"name": "A", "speed": 1}]})", "unknown key \"speed\""},
      {R"({"axes": [{"name": "A"}, {"name": "A"}]})", "named twice"},
      {R"({"axis": []})", "expected"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.text);
    std::string error;
    EXPECT_FALSE(InputAxesFile::Parse(bad.text, "axes.json", error));
    EXPECT_THAT(error, HasSubstr(bad.fragment));
  }
  input().Press(input::KeyCode::W);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f) << "the built-in axes are still there";
}

TEST_F(InputAxesFileTest, LayerNamesComeFromTheContentAndBadOnesChangeNothing) {
  std::string error;
  ASSERT_TRUE(LayerNamesFile::Parse(R"json({"layers": [{"layer": 8, "name": "Player"},
    {"layer": 17, "name": "Hazard"}]})json",
                                    "layers.json", error))
      << error;
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Hazard"), 17);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4) << "built-in names stay";
  EXPECT_EQ(LayerMask::GetMask("Player", "Hazard"), (1 << 8) | (1 << 17));
  const std::pair<const char*, const char*> cases[] = {
      {R"({"layers": [{"layer": 4, "name": "Sea"}]})", "layer 4 is built in"},
      {R"({"layers": [{"layer": 32, "name": "Far"}]})", "layer must be an integer from 0 to 31"},
      {R"({"layers": [{"layer": 9, "name": "Water"}]})", "the name \"Water\" is taken"},
      {R"({"layers": [{"layer": 9, "name": "A"}, {"layer": 9, "name": "B"}]})", "layer 9 is named twice"},
      {R"({"layers": [{"layer": 9, "name": "A", "tag": 1}]})", "unknown key \"tag\""},
  };
  for (const auto& [text, fragment] : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LayerNamesFile::Parse(text, "layers.json", error));
    EXPECT_THAT(error, HasSubstr(fragment));
  }
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
}

}  // namespace
}  // namespace vg::test
