#pragma once

#include "platform/core/EngineModule.h"

namespace vg {

// Runs the overlay GUI's passes: one per injected event, then the repaint pass that records.
class GUIModule : public EngineModule {
 public:
  GUIModule();
  int GuiEventCount(Engine&) override;
  void BeginGuiPass(Engine&, int eventIndex) override;
  void EndGuiPasses(Engine&) override;
};

}  // namespace vg
