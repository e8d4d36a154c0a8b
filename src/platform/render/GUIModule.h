#pragma once

#include "platform/core/EngineModule.h"

namespace vg {

// Runs the overlay GUI's passes: a layout pass and an event pass per injected event (a left mouse click
// of the frame is one too), then the repaint pass that records.
class GUIModule : public EngineModule {
 public:
  GUIModule();
  int GuiEventCount(Engine&) override;
  void BeginGuiPass(Engine&, int eventIndex) override;
  void EndGuiPasses(Engine&) override;
};

}  // namespace vg
