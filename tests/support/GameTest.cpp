#include "support/GameTest.h"

#include "RegisterGame.h"
#include "platform/core/Registry.h"

namespace vg::test {

void RegisterGameClasses() { RegisterGame(Registry::Instance()); }

}  // namespace vg::test
