#pragma once

#include "support/ContentTest.h"
#include "support/EngineTest.h"

namespace vg::test {

// Registers every game class, as the game's start does.
void RegisterGameClasses();
// English, whatever the machine's locale.
void PinSystemLanguage();

// A platform fixture with the whole game registered before its engine starts.
template <class Fixture>
class WithGame : public Fixture {
 protected:
  void RegisterClasses() override {
    Fixture::RegisterClasses();
    RegisterGameClasses();
  }
  // The game picks its texts by the system language, which a new engine reads from the machine's locale.
  void EngineStarted() override {
    Fixture::EngineStarted();
    PinSystemLanguage();
  }
};

// The fixture of the game's tests.
using GameTest = WithGame<EngineTest>;
// The game's fixture with the test components and a content directory of its own.
using GameContentTest = WithGame<ContentTest>;

}  // namespace vg::test
