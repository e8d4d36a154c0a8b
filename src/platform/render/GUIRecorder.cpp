#include "platform/render/GUIRecorder.h"

#include <vector>

#include "platform/render/GUI.h"
#include "platform/render/GUIEvent.h"

namespace vg {
namespace {

struct Injected {
  Vector2 position;
  bool slider = false;
  float value = 0.0f;
};

struct State {
  // Slots are reused frame after frame, so a steady GUI allocates nothing once warm.
  std::vector<GUIDraw> draws;
  std::size_t count = 0;
  std::vector<Injected> injected;
  bool recording = false;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

std::span<const GUIDraw> GUIRecorder::draws() { return {S().draws.data(), S().count}; }

const GUIDraw* GUIRecorder::Find(GUIDrawKind kind, std::string_view text) {
  for (const GUIDraw& draw : draws()) {
    if (draw.kind == kind && draw.text == text) return &draw;
  }
  return nullptr;
}

void GUIRecorder::InjectClick(Vector2 position) { S().injected.push_back(Injected{position, false, 0.0f}); }
void GUIRecorder::InjectSlider(Vector2 position, float value) {
  S().injected.push_back(Injected{position, true, value});
}

int GUIRecorder::pendingEvents() { return static_cast<int>(S().injected.size()); }

void GUIRecorder::BeginPass(int eventIndex) {
  GUIEvent& event = GUIEvent::current();
  if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= S().injected.size()) {
    event.Set(GUIEventType::Repaint, Vector2());
    S().count = 0;
    S().recording = true;
    return;
  }
  const Injected& in = S().injected[static_cast<std::size_t>(eventIndex)];
  event.Set(in.slider ? GUIEventType::MouseDrag : GUIEventType::MouseUp, in.position, in.slider, in.value);
  S().recording = false;
}

void GUIRecorder::EndPasses() {
  S().injected.clear();
  S().recording = false;
}

bool GUIRecorder::recording() { return S().recording; }

void GUIRecorder::Record(GUIDrawKind kind, const Rect& rect, std::string_view text,
                         const Ref<Texture>& texture, const Color& color, int fontSize, float value) {
  State& s = S();
  if (!s.recording) return;
  if (s.count == s.draws.size()) s.draws.emplace_back();
  GUIDraw& draw = s.draws[s.count++];
  draw.kind = kind;
  draw.rect = rect;
  draw.text.assign(text);
  draw.texture = texture;
  draw.color = color;
  draw.fontSize = fontSize;
  draw.depth = GUI::depth();
  draw.value = value;
}

void GUIRecorder::Reset() {
  S().draws.clear();
  S().count = 0;
  S().injected.clear();
  S().recording = false;
}

}  // namespace vg
