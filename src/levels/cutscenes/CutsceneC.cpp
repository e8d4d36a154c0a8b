#include "levels/cutscenes/CutsceneC.h"

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void CutsceneC::Reflect(ClassBuilder<CutsceneC>& c) {
  c.Field("sceneClip", &CutsceneC::sceneClip);
  c.Coroutine(kLeaveSkySet, &CutsceneC::LeaveSkySet);
  c.Coroutine(kEnterDarkSet, &CutsceneC::EnterDarkSet);
  c.Coroutine(kEndSequence, &CutsceneC::EndSequence);
  c.Coroutine(kSwapCaption, &CutsceneC::SwapCaption);
  RegisterInstance(c);
}

void CutsceneC::Awake() { BecomeInstance(); }

Coroutine CutsceneC::LeaveSkySet() {
  RunTrace::Note("cutscene", kLeaveSkySet);
  co_return;
}

Coroutine CutsceneC::EnterDarkSet() {
  RunTrace::Note("cutscene", kEnterDarkSet);
  co_return;
}

Coroutine CutsceneC::EndSequence() {
  RunTrace::Note("cutscene", kEndSequence);
  co_return;
}

Coroutine CutsceneC::SwapCaption(std::string key) {
  RunTrace::Note("cutscene", fmt::format("{} {}", kSwapCaption, key));
  co_return;
}

}  // namespace vg
