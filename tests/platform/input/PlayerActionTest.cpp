#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputManager.h"
#include "platform/input/PlayerActionSet.h"
#include "support/EngineTest.h"

namespace vg::input {
namespace {

struct Actions : PlayerActionSet {
  PlayerAction& moveLeft = CreatePlayerAction("moveLeft");
  PlayerAction& moveRight = CreatePlayerAction("moveRight");
  PlayerOneAxisAction& moveX = CreateOneAxisPlayerAction(moveLeft, moveRight);
  PlayerAction& jump = CreatePlayerAction("jump");
  PlayerAction& attack = CreatePlayerAction("attack");

  Actions() {
    moveLeft.AddDefaultBinding({Key::A});
    moveLeft.AddDefaultBinding(InputControlType::LeftStickLeft);
    moveRight.AddDefaultBinding({Key::D});
    moveRight.AddDefaultBinding(InputControlType::LeftStickRight);
    jump.AddDefaultBinding({Key::Space});
    jump.AddDefaultBinding(InputControlType::Action1);
    attack.AddDefaultBinding(Key::J);
    attack.AddDefaultBinding(Mouse::LeftButton);
  }
};

struct ActionReader : MonoBehaviour {
  const PlayerAction* action = nullptr;
  std::vector<std::string> seen;
  void FixedUpdate() override { seen.push_back(action->WasPressed() ? "fixed:pressed" : "fixed:-"); }
  void Update() override { seen.push_back(action->WasPressed() ? "update:pressed" : "update:-"); }
};

class PlayerActionTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pad = input().AttachController("Test Pad");
  }
  InputDevicePtr pad;
  Actions actions;
};

struct Edge {
  bool pressed, wasPressed, wasReleased;
};

void ExpectEdge(const PlayerAction& action, Edge edge, const std::string& what) {
  EXPECT_EQ(action.IsPressed(), edge.pressed) << what;
  EXPECT_EQ(action.WasPressed(), edge.wasPressed) << what;
  EXPECT_EQ(action.WasReleased(), edge.wasReleased) << what;
}

TEST_F(PlayerActionTest, PressEdgesLastOneFrameForKeysMouseAndControls) {
  struct Source {
    const char* name;
    std::function<void(bool)> set;
  };
  const Source sources[] = {
      {"key", [&](bool down) { down ? input().Press(KeyCode::Space) : input().Release(KeyCode::Space); }},
      {"control",
       [&](bool down) {
         down ? input().Press(pad, InputControlType::Action1)
              : input().Release(pad, InputControlType::Action1);
       }},
      {"mouse", [&](bool down) { down ? input().Press(KeyCode::Mouse0) : input().Release(KeyCode::Mouse0); }},
  };
  for (const Source& source : sources) {
    PlayerAction& action = std::string(source.name) == "mouse" ? actions.attack : actions.jump;
    source.set(true);
    Frame();
    ExpectEdge(action, {true, true, false}, std::string(source.name) + " pressed");
    EXPECT_EQ(static_cast<float>(action), 1.0f);
    EXPECT_TRUE(static_cast<bool>(action));
    Frame();
    ExpectEdge(action, {true, false, false}, std::string(source.name) + " held");
    source.set(false);
    Frame();
    ExpectEdge(action, {false, false, true}, std::string(source.name) + " released");
    Frame();
    ExpectEdge(action, {false, false, false}, std::string(source.name) + " after");
  }
}

TEST_F(PlayerActionTest, PressesAreSeenByTheFixedStepsAndUpdateOfTheirFrame) {
  Ref<ActionReader> reader = Spawn<ActionReader>();
  reader->action = &actions.jump;
  Frame();
  input().Tap(KeyCode::Space);
  Frame();
  Frame();
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"fixed:-", "update:-", "fixed:pressed", "update:pressed",
                                                    "fixed:-", "update:-"}));
}

TEST_F(PlayerActionTest, OneAxisIsPositiveMinusNegative) {
  struct Step {
    std::function<void()> input;
    float value;
  };
  const Step steps[] = {
      {[&] { input().Press(KeyCode::D); }, 1.0f},
      {[&] { input().Press(KeyCode::A); }, 0.0f},
      {[&] { input().Release(KeyCode::D); }, -1.0f},
      {[&] { input().Release(KeyCode::A), input().Press(pad, InputControlType::LeftStickRight, 0.75f); },
       0.75f},
      // A resting stick's drift is no input.
      {[&] { input().Press(pad, InputControlType::LeftStickRight, 0.1f); }, 0.0f},
  };
  int i = 0;
  for (const Step& step : steps) {
    step.input();
    Frame();
    EXPECT_FLOAT_EQ(actions.moveX.Value(), step.value) << "step " << i++;
  }
}

TEST_F(PlayerActionTest, TheLastInputTypeFollowsTheBindingThatLastStartedToAct) {
  EXPECT_EQ(actions.lastInputType(), BindingSourceType::None);
  input().Tap(pad, InputControlType::Action1);
  Frame();
  EXPECT_EQ(static_cast<int>(actions.lastInputType()), 1);
  EXPECT_EQ(static_cast<int>(actions.lastDeviceClass()), 3);
  input().Press(KeyCode::D);
  Frame();
  EXPECT_EQ(static_cast<int>(actions.lastInputType()), 2);
  EXPECT_EQ(actions.lastDeviceClass(), InputDeviceClass::Keyboard);
  Frame();  // held: nothing new started
  EXPECT_EQ(static_cast<int>(actions.lastInputType()), 2);
  input().Press(pad, InputControlType::LeftStickLeft);
  Frame();
  EXPECT_EQ(static_cast<int>(actions.lastInputType()), 1);
  input().Tap(KeyCode::Mouse0);
  Frame();
  EXPECT_EQ(static_cast<int>(actions.lastInputType()), 3);
}

TEST_F(PlayerActionTest, BindingNamesAndKeyCombinations) {
  PlayerAction& dash = actions.CreatePlayerAction("dash");
  dash.AddDefaultBinding({Key::A, Key::Shift});
  dash.AddDefaultBinding({Key::Shift, Key::A});  // the same combination
  EXPECT_EQ(dash.Bindings().size(), 1u);
  EXPECT_EQ(dash.Bindings()[0].Name(), "Shift + A");
  EXPECT_EQ(actions.jump.Bindings()[0].Name(), "Space");
  EXPECT_EQ(actions.jump.Bindings()[1].Name(), "A");
  EXPECT_EQ(actions.attack.Bindings()[1].Name(), "Left Mouse Button");
  input().Press(KeyCode::A);
  Frame();
  EXPECT_FALSE(dash.IsPressed());
  input().Press(KeyCode::RightShift);
  Frame();
  EXPECT_TRUE(dash.WasPressed());
}

TEST_F(PlayerActionTest, AListenedKeyReplacesTheOldestOfItsKindAtTheMaximum) {
  actions.listenOptions.includeMouseButtons = false;
  actions.listenOptions.maxAllowedBindingsPerType = 1;
  std::vector<std::string> added;
  actions.listenOptions.OnBindingAdded.Add([&](PlayerAction& action, const BindingSource& binding) {
    added.push_back(action.name() + " " + binding.Name());
  });
  actions.jump.ListenForBinding();
  EXPECT_TRUE(actions.jump.IsListeningForBinding());
  input().Tap(KeyCode::Mouse0);  // mouse buttons are not listened for
  Frame();
  EXPECT_TRUE(added.empty());
  input().Tap(KeyCode::K);
  Frame();
  EXPECT_EQ(added, (std::vector<std::string>{"jump K"}));
  EXPECT_FALSE(actions.jump.WasPressed());  // the press that made the binding does not jump
  EXPECT_FALSE(actions.jump.IsListeningForBinding());
  ASSERT_EQ(actions.jump.Bindings().size(), 2u);
  EXPECT_EQ(actions.jump.Bindings()[0], BindingSource::Keys({Key::K}));
  EXPECT_EQ(actions.jump.Bindings()[1], BindingSource::Control(InputControlType::Action1));
  input().Tap(KeyCode::L);
  Frame();
  EXPECT_EQ(added.size(), 1u);  // listening ended
}

TEST_F(PlayerActionTest, AtTheMaximumAListenedKeyLeavesNoMoreThanTheMaximumOfItsKind) {
  // Two default keys and a maximum of one: the new key is the action's only key binding.
  PlayerAction& item = actions.CreatePlayerAction("selectItem1");
  item.AddDefaultBinding(Key::Alpha1);
  item.AddDefaultBinding(InputControlType::Action2);
  item.AddDefaultBinding(Key::Pad1);
  actions.listenOptions.maxAllowedBindingsPerType = 1;
  item.ListenForBinding();
  input().Tap(KeyCode::K);
  Frame();
  EXPECT_EQ(item.Bindings(), (std::vector<BindingSource>{BindingSource::Keys({Key::K}),
                                                         BindingSource::Control(InputControlType::Action2)}));
  input().Press(KeyCode::Keypad1);
  Frame();
  EXPECT_FALSE(item.IsPressed());
}

TEST_F(PlayerActionTest, ABindingAddedHandlerMayMakeNewSets) {
  std::vector<std::unique_ptr<Actions>> made;
  actions.listenOptions.OnBindingAdded.Add([&](PlayerAction&, const BindingSource&) {
    for (int i = 0; i < 8; ++i) made.push_back(std::make_unique<Actions>());  // the live list grows
  });
  actions.jump.ListenForBinding();
  input().Tap(KeyCode::K);
  Frame();
  ASSERT_EQ(made.size(), 8u);
  input().Press(KeyCode::Space);
  Frame();
  EXPECT_TRUE(made.back()->jump.WasPressed());
}

TEST_F(PlayerActionTest, ListeningTakesModifiersAsTheOptionsSay) {
  struct Case {
    bool firstClass;
    BindingSource expected;
  };
  const Case cases[] = {{true, BindingSource::Keys({Key::LeftShift})},
                        {false, BindingSource::Keys({Key::Shift, Key::E})}};
  for (const Case& c : cases) {
    actions.attack.ClearBindings();
    actions.listenOptions.includeModifiersAsFirstClassKeys = c.firstClass;
    actions.attack.ListenForBinding();
    input().Press(KeyCode::LeftShift);
    Frame();
    input().Tap(KeyCode::E);
    Frame();
    input().ReleaseAll();
    Frame();
    ASSERT_EQ(actions.attack.Bindings().size(), 1u) << c.firstClass;
    EXPECT_EQ(actions.attack.Bindings()[0], c.expected) << actions.attack.Bindings()[0].Name();
  }
}

TEST_F(PlayerActionTest, ListeningReplacingAControllerBinding) {
  actions.jump.ListenForBindingReplacing(actions.jump.Bindings()[1]);
  input().Tap(pad, InputControlType::Action2);
  Frame();
  EXPECT_EQ(actions.jump.Bindings(),
            (std::vector<BindingSource>{BindingSource::Keys({Key::Space}),
                                        BindingSource::Control(InputControlType::Action2)}));
  // Controllers the kit has no profile for are not listened for unless asked.
  const InputDevicePtr odd =
      input().AttachController("Odd Stick", InputDeviceStyle::Unknown, InputDeviceClass::Controller, false);
  actions.SetDevice(odd);
  actions.jump.ListenForBinding();
  input().Tap(odd, InputControlType::Button0);
  Frame();
  EXPECT_EQ(actions.jump.Bindings().size(), 2u);
  EXPECT_TRUE(actions.jump.IsListeningForBinding());
}

}  // namespace
}  // namespace vg::input
