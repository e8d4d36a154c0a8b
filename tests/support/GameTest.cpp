#include "support/GameTest.h"

#include "RegisterGame.h"
#include "platform/core/Application.h"
#include "platform/core/Registry.h"

namespace vg::test {

void RegisterGameClasses() { RegisterGame(Registry::Instance()); }

void PinSystemLanguage() { Application::SetSystemLanguage(SystemLanguage::English); }

}  // namespace vg::test
