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

enum class Phase { Repaint, Layout, Event };

struct State {
  // Slots are reused frame after frame, so a steady GUI allocates nothing once warm.
  std::vector<GUIDraw> draws;
  std::size_t count = 0;
  std::vector<Injected> injected;
  bool recording = false;
  Phase phase = Phase::Repaint;
  int ordinal = 0;  // controls seen in this pass
  int winner = -1;  // the control the event is for, by its ordinal
  int winnerDepth = 0;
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

int GUIRecorder::passCount() { return 2 * static_cast<int>(S().injected.size()); }

void GUIRecorder::BeginPass(int passIndex) {
  State& s = S();
  GUIEvent& event = GUIEvent::current();
  s.ordinal = 0;
  if (passIndex < 0 || static_cast<std::size_t>(passIndex / 2) >= s.injected.size()) {
    event.Set(GUIEventType::Repaint, Vector2());
    s.phase = Phase::Repaint;
    s.count = 0;
    s.recording = true;
    return;
  }
  const Injected& in = s.injected[static_cast<std::size_t>(passIndex / 2)];
  s.recording = false;
  if (passIndex % 2 == 0) {
    event.Set(GUIEventType::Layout, in.position);
    s.phase = Phase::Layout;
    s.winner = -1;
    return;
  }
  event.Set(in.slider ? GUIEventType::MouseDrag : GUIEventType::MouseUp, in.position, in.slider, in.value);
  s.phase = Phase::Event;
}

bool GUIRecorder::TakesEvent(const Rect& rect) {
  State& s = S();
  if (s.phase == Phase::Repaint) return false;
  const int ordinal = s.ordinal++;
  if (!rect.Contains(GUIEvent::current().mousePosition())) return false;
  if (s.phase == Phase::Event) return ordinal == s.winner;
  // Lower depths draw over higher ones, and of equal depths the later draw covers the earlier.
  if (s.winner < 0 || GUI::depth() <= s.winnerDepth) {
    s.winner = ordinal;
    s.winnerDepth = GUI::depth();
  }
  return false;
}

void GUIRecorder::EndPasses() {
  S().injected.clear();
  S().recording = false;
  S().phase = Phase::Repaint;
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

void GUIRecorder::Reset() { S() = State{}; }

}  // namespace vg
