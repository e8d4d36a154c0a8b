#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dialogue/DialogueSequencer.h"
#include "platform/ui/Localization.h"
#include "services/HudMenuManager.h"
#include "support/GameTest.h"
#include "support/services/HudRig.h"

namespace vg::test {

// A scene with the HUD laid out as the scenes lay it out and a dialogue sequencer, entered through
// its build index, with a small two-language table of texts.
class HudTest : public GameTest {
 protected:
  // A binary fraction, so that a real second is exactly 64 frames.
  static constexpr float kStep = 1.0f / 64.0f;
  static constexpr int kFramesPerSecond = 64;
  static constexpr int kGameplayScene = 3;

  // Loads the scene with the HUD and whatever `extra` adds, then runs its first frame, so the HUD's
  // scene set-up has run.
  HudRig Enter(int buildIndex = kGameplayScene, const std::function<void(HudRig&)>& extra = {}) {
    ui::Localization::LoadCsv(localizationTable, "test");
    HudRig rig;
    LoadScene(buildIndex, [&] {
      rig = HudRig::Build();
      rig.labels[HudMenuManager::kSaveBannerLabel]->SetText("Saved");
      dialogue = Spawn<DialogueSequencer>("Dialogue");
      if (extra) extra(rig);
    });
    Frame(kStep);
    return rig;
  }

  void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond), kStep); }

  Ref<DialogueSequencer> dialogue;
  // The texts the scene's HUD finds, loaded as each scene is entered.
  std::string localizationTable =
      "KEY,English,German\n"
      "Greeting,Hello there,Hallo\n"
      "Cleared,Stages cleared,Abschnitte geschafft\n"
      "Note,A note,Eine Notiz\n";
};

}  // namespace vg::test
