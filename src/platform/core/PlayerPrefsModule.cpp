#include "platform/core/PlayerPrefsModule.h"

#include "platform/core/Engine.h"
#include "platform/core/PlayerPrefs.h"

namespace vg {

PlayerPrefsModule::PlayerPrefsModule(Engine& engine) { PlayerPrefs::Open(engine.dataDirectory()); }

PlayerPrefsModule::~PlayerPrefsModule() {
  try {
    PlayerPrefs::WriteIfChanged();
  } catch (...) {  // NOLINT(bugprone-empty-catch): nothing may leave a destructor; the write logs itself
  }
}

void PlayerPrefsModule::EndOfFrame(Engine&) { PlayerPrefs::WriteIfChanged(); }

void PlayerPrefsModule::Quit(Engine&) { PlayerPrefs::Save(); }

}  // namespace vg
