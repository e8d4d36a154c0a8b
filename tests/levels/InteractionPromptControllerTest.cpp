#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "levels/InteractionPromptController.h"
#include "platform/input/InputDevice.h"
#include "platform/ui/UIFollowTarget.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "support/RunTraceRecorder.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

using input::InputDeviceStyle;

// A prompt zone with its anchor in a scene with the HUD (its prompt panel holding the follow target),
// the bindings and, unless told otherwise, the session.
class PromptDisplayTest : public HudTest {
 protected:
  HudRig Build(bool session) {
    // The session outlives the scene: each case starts without the last one's.
    if (PersistentSession::instance)
      Object::DestroyImmediate(Ref<GameObject>(&PersistentSession::instance->gameObject()));
    return Enter(kGameplayScene, [&](HudRig& rig) {
      if (session) GameObject::Create("Session")->AddComponent<PersistentSession>();
      GameObject::Create("Input")->AddComponent<InputBindingsManager>();
      follow = rig.panels[HudMenuManager::kPromptPanel]->AddComponent<ui::UIFollowTarget>();
      prompt = GameObject::Create("Zone")->AddComponent<InteractionPromptController>();
      prompt->anchor = &GameObject::Create("Anchor")->transform();
      hidden = GameObject::Create("Hidden");
      prompt->hiddenObject = hidden;
    });
  }

  static std::string KeyText() {
    return "[" + InputBindingsManager::instance->actions.interact.Bindings().front().Name() + "]";
  }

  Ref<ui::UIFollowTarget> follow;
  Ref<InteractionPromptController> prompt;
  Ref<GameObject> hidden;
};

// The prompt shows the interact key's name to a keyboard player and the button's icon to a controller
// player (by the pad's style), only one of them at a time; false hides both but still moves the prompt
// to the zone's anchor. Without a session the last input counts as a controller's.
TEST_F(PromptDisplayTest, ThePromptShowsTheKeyOrTheButtonForTheLastInput) {
  struct Case {
    std::string_view name;
    bool session = true;
    int inputMode = 0;
    InputDeviceStyle style = InputDeviceStyle::Generic;
    bool show = true;
    bool label = false;
    bool icon = false;
    std::string_view sprite = InteractionPromptController::kPadIcon;
  };
  const Case cases[] = {
      {.name = "keyboard, shown", .label = true},
      {.name = "keyboard, hidden", .show = false},
      {.name = "pad, shown", .inputMode = 1, .icon = true},
      {.name = "pad, hidden", .inputMode = 1, .show = false},
      {.name = "PlayStation 4 pad",
       .inputMode = 1,
       .style = InputDeviceStyle::PlayStation4,
       .icon = true,
       .sprite = InteractionPromptController::kPlayStationIcon},
      {.name = "PlayStation 3 pad", .inputMode = 1, .style = InputDeviceStyle::PlayStation3, .icon = true},
      {.name = "no session", .session = false, .icon = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HudRig rig = Build(c.session);
    EXPECT_FALSE(hidden->activeSelf());
    if (c.session) PersistentSession::instance->inputMode = c.inputMode;
    // The bindings still hold the null device: the pad attached since takes its place.
    InputBindingsManager::instance->activeDevice = input::InputDevice::Null();
    const input::InputDevicePtr pad = input().AttachController("Pad", c.style);
    prompt->ShowPrompt(c.show);
    EXPECT_EQ(follow->target(), prompt->anchor);
    EXPECT_EQ(rig.promptLabel->enabled(), c.label);
    EXPECT_EQ(rig.promptIcon->enabled(), c.icon);
    if (c.session && c.inputMode == 0) {
      EXPECT_EQ(rig.promptLabel->text(), KeyText());
    } else {
      EXPECT_EQ(rig.promptIcon->spriteName(), c.sprite);
      EXPECT_EQ(InputBindingsManager::instance->activeDevice, pad);
    }
    input().DetachController(pad);
    EXPECT_EQ(Errors(), "");
  }
}

// The same prompt follows the player's last input at every call; the trace notes each showing once,
// however often a zone shows it while the player stays.
TEST_F(PromptDisplayTest, SwitchingDevicesChangesThePromptAtTheNextCall) {
  const HudRig rig = Build(true);
  RunTraceRecorder trace;
  prompt->ShowPrompt(true);
  prompt->ShowPrompt(true);
  PersistentSession::instance->inputMode = 1;
  prompt->ShowPrompt(true);
  EXPECT_FALSE(rig.promptLabel->enabled());
  EXPECT_TRUE(rig.promptIcon->enabled());
  prompt->ShowPrompt(false);
  prompt->ShowPrompt(true);
  EXPECT_EQ(
      trace.NotesOf("prompt"),
      (std::vector<std::string>{"prompt: key " + KeyText(), "prompt: icon ButtonA", "prompt: icon ButtonA"}));
}

// The player may remove every key of the interact action: the prompt then names no key.
TEST_F(PromptDisplayTest, AnInteractActionWithoutKeysShowsAnEmptyName) {
  const HudRig rig = Build(true);
  InputBindingsManager::instance->actions.interact.ClearBindings();
  prompt->ShowPrompt(true);
  EXPECT_EQ(rig.promptLabel->text(), "[]");
  EXPECT_TRUE(rig.promptLabel->enabled());
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
