#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "levels/InteractionPromptController.h"
#include "platform/input/InputDevice.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

// The prompt shows the interact key's name to a keyboard player and the button's icon to a controller
// player, only one of them at a time; false hides both; the prompt's hidden object goes as it starts.
TEST_F(HudTest, ThePromptShowsTheKeyOrTheButtonForTheLastInput) {
  struct Case {
    std::string_view name;
    int inputMode;
    bool show;
    bool label;
    bool icon;
  };
  const Case cases[] = {
      {.name = "keyboard, shown", .inputMode = 0, .show = true, .label = true, .icon = false},
      {.name = "keyboard, hidden", .inputMode = 0, .show = false, .label = false, .icon = false},
      {.name = "controller, shown", .inputMode = 1, .show = true, .label = false, .icon = true},
      {.name = "controller, hidden", .inputMode = 1, .show = false, .label = false, .icon = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<InteractionPromptController> prompt;
    Ref<GameObject> hidden;
    const HudRig rig = Enter(kGameplayScene, [&](HudRig&) {
      // The session outlives the scene: the first case's stays.
      if (!PersistentSession::instance) GameObject::Create("Session")->AddComponent<PersistentSession>();
      GameObject::Create("Input")->AddComponent<InputBindingsManager>();
      prompt = GameObject::Create("Zone")->AddComponent<InteractionPromptController>();
      hidden = GameObject::Create("Hidden");
      prompt->hiddenObject = hidden;
    });
    EXPECT_FALSE(hidden->activeSelf());
    PersistentSession::instance->inputMode = c.inputMode;
    prompt->ShowPrompt(c.show);
    EXPECT_EQ(rig.promptLabel->enabled(), c.label);
    EXPECT_EQ(rig.promptIcon->enabled(), c.icon);
    if (c.inputMode == 0) {
      const std::string key = InputBindingsManager::instance->actions.interact.Bindings().front().Name();
      EXPECT_EQ(rig.promptLabel->text(), "[" + key + "]");
    } else {
      EXPECT_EQ(rig.promptIcon->spriteName(), InteractionPromptController::kPadIcon);
    }
    EXPECT_EQ(Errors(), "");
  }
}

}  // namespace
}  // namespace vg::test
