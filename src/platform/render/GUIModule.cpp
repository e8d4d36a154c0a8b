#include "platform/render/GUIModule.h"

#include "platform/render/GUI.h"
#include "platform/render/GUIRecorder.h"

namespace vg {

GUIModule::GUIModule() {
  GUI::Reset();
  GUIRecorder::Reset();
}

int GUIModule::GuiEventCount(Engine&) { return GUIRecorder::pendingEvents(); }
void GUIModule::BeginGuiPass(Engine&, int eventIndex) { GUIRecorder::BeginPass(eventIndex); }
void GUIModule::EndGuiPasses(Engine&) { GUIRecorder::EndPasses(); }

}  // namespace vg
