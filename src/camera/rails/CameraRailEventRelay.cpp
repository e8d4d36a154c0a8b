#include "camera/rails/CameraRailEventRelay.h"

#include <string>

#include "levels/cutscenes/CutsceneC.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailEventRelay::Reflect(ClassBuilder<CameraRailEventRelay>& c) {
  c.Method(kFire, &CameraRailEventRelay::Fire);
}

void CameraRailEventRelay::Fire(int which) {
  const Ref<CutsceneC> cutscene = CutsceneC::instance;
  if (!cutscene) return;
  switch (which) {
    case 0:
      cutscene->StartCoroutine(CutsceneC::kLeaveSkySet);
      return;
    case 1:
      cutscene->StartCoroutine(CutsceneC::kEnterDarkSet);
      return;
    case 2:
      cutscene->StartCoroutine(CutsceneC::kSwapCaption, Value{std::string(CutsceneC::kRailCaptionKeyA)});
      return;
    case 3:
      cutscene->StartCoroutine(CutsceneC::kSwapCaption, Value{std::string(CutsceneC::kRailCaptionKeyB)});
      return;
    case 4:
      cutscene->StartCoroutine(CutsceneC::kEndSequence);
      return;
    default:
      return;
  }
}

}  // namespace vg
