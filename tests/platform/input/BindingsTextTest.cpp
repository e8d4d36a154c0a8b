#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/PlayerActionSet.h"
#include "support/EngineTest.h"

namespace vg::input {
namespace {

struct Bound : PlayerActionSet {
  PlayerAction& jump = CreatePlayerAction("jump");
  PlayerAction& pause = CreatePlayerAction("pause menu % \"odd\"\nname");
  PlayerAction& camera = CreatePlayerAction("cameraUp");
  PlayerOneAxisAction& axis = CreateOneAxisPlayerAction(jump, camera);

  void InstallDefaults() {
    jump.AddDefaultBinding({Key::Space});
    jump.AddDefaultBinding(InputControlType::Action1);
    pause.AddDefaultBinding({Key::Escape});
    pause.AddDefaultBinding({Key::Control, Key::Q});
    pause.AddDefaultBinding(InputControlType::Menu);
    pause.AddDefaultBinding(InputControlType::Options);
    pause.AddDefaultBinding(InputControlType::Start);
    camera.AddDefaultBinding(Mouse::PositiveY);
    camera.AddDefaultBinding(InputControlType::RightStickUp);
  }
};

class BindingsTextTest : public test::EngineTest {};

TEST_F(BindingsTextTest, SaveThenLoadRestoresTheSameBindings) {
  Bound saved;
  saved.InstallDefaults();
  const std::string text = saved.Save();
  Bound loaded;
  loaded.camera.AddDefaultBinding({Key::Z});  // replaced by what the text says
  EXPECT_TRUE(loaded.Load(text)) << text;
  for (std::size_t i = 0; i < saved.Actions().size(); ++i) {
    EXPECT_EQ(loaded.Actions()[i]->Bindings(), saved.Actions()[i]->Bindings()) << saved.Actions()[i]->name();
  }
  EXPECT_EQ(loaded.Save(), text);
  EXPECT_TRUE(log().entries().empty()) << log().entries().front().message;
}

TEST_F(BindingsTextTest, ADamagedTextIsLoggedAndWhatWasReadBeforeIsKept) {
  Bound loaded;
  loaded.camera.AddDefaultBinding({Key::Z});
  const bool ok = loaded.Load(
      "bindings 1\n"
      "action jump\n"
      "key 45   # J\n"
      "action cameraUp\n"
      "mouse 7\n"
      "key 999\n"
      "control 6\n");
  EXPECT_FALSE(ok);
  EXPECT_EQ(loaded.jump.Bindings(), (std::vector<BindingSource>{BindingSource::Keys({Key::J})}));
  // The action the damage is in keeps what it had: its listed bindings are not all known.
  EXPECT_EQ(loaded.camera.Bindings(), (std::vector<BindingSource>{BindingSource::Keys({Key::Z})}));
  EXPECT_EQ(log().Count(LogLevel::Error, "line 6"), 1) << Errors();
}

TEST_F(BindingsTextTest, TextsThatAreNoBindingsChangeNothing) {
  const char* texts[] = {"",
                         "garbage\n",
                         "{\"jump\": 1}",
                         "key 76\n",
                         "bindings 1\nkey 76\naction jump\n",
                         "bindings 1\naction jump\nkey 76+76+1+2+3+4\n"};
  for (const char* text : texts) {
    Bound loaded;
    loaded.InstallDefaults();
    const std::string before = loaded.Save();
    log().Clear();
    EXPECT_FALSE(loaded.Load(text)) << text;
    EXPECT_EQ(log().Count(LogLevel::Error, "Bindings"), 1) << text;
    EXPECT_EQ(loaded.Save(), before) << text;
  }
}

TEST_F(BindingsTextTest, ATextCutAtAnyLineEndIsToldFromAWholeOne) {
  Bound saved;
  saved.InstallDefaults();
  const std::string text = saved.Save();
  ASSERT_TRUE(text.ends_with("\nend\n")) << text;
  for (std::size_t cut = text.find('\n'); cut + 1 < text.size(); cut = text.find('\n', cut + 1)) {
    const std::string part = text.substr(0, cut + 1);
    SCOPED_TRACE(part);
    Bound loaded;
    loaded.camera.AddDefaultBinding({Key::Z});
    log().Clear();
    EXPECT_FALSE(loaded.Load(part));
    EXPECT_EQ(log().Count(LogLevel::Error, "before its end marker (cut short)"), 1) << Errors();
    // The last action the cut text reaches may have lost bindings: it keeps its own.
    EXPECT_EQ(loaded.camera.Bindings(), (std::vector<BindingSource>{BindingSource::Keys({Key::Z})}));
  }
}

TEST_F(BindingsTextTest, ActionsAreMatchedByName) {
  Bound loaded;
  loaded.InstallDefaults();
  EXPECT_TRUE(loaded.Load("bindings 1\r\naction nosuch\r\nkey 36\r\naction cameraUp\r\ncontrol 9\r\n"));
  EXPECT_EQ(loaded.camera.Bindings(),
            (std::vector<BindingSource>{BindingSource::Control(InputControlType::RightStickRight)}));
  EXPECT_EQ(loaded.jump.Bindings().size(), 2u);
  EXPECT_EQ(log().Count(LogLevel::Warning, "nosuch"), 1);
}

}  // namespace
}  // namespace vg::input
