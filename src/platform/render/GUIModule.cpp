#include "platform/render/GUIModule.h"

#include "platform/input/Input.h"
#include "platform/render/GUI.h"
#include "platform/render/GUIRecorder.h"
#include "platform/render/Screen.h"

namespace vg {

GUIModule::GUIModule() {
  GUI::Reset();
  GUIRecorder::Reset();
}

int GUIModule::GuiEventCount(Engine&) {
  // A left click of the mouse, scripted or not, is a click where the mouse stands (the GUI counts from
  // the top, the mouse from the bottom).
  if (input::Input::GetMouseButtonUp(0)) {
    const Vector3 mouse = input::Input::mousePosition();
    GUIRecorder::InjectClick({mouse.x, static_cast<float>(Screen::height()) - mouse.y});
  }
  return GUIRecorder::passCount();
}
void GUIModule::BeginGuiPass(Engine&, int eventIndex) { GUIRecorder::BeginPass(eventIndex); }
void GUIModule::EndGuiPasses(Engine&) { GUIRecorder::EndPasses(); }

}  // namespace vg
