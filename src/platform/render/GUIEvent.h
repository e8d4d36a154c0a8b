#pragma once

#include "platform/core/Vector2.h"

namespace vg {

enum class GUIEventType : int {
  MouseDown = 0,
  MouseUp = 1,
  MouseDrag = 3,
  Repaint = 7,
  Layout = 8,
  Used = 12
};

// The overlay GUI's event of the pass being run (the engine's Event, named apart from the core's
// multicast events). Positions are in pixels from the top left.
class GUIEvent {
 public:
  static GUIEvent& current();

  GUIEventType type() const { return m_type; }
  Vector2 mousePosition() const { return m_mousePosition; }
  // Taken by a control: no later control sees it.
  void Use() { m_type = GUIEventType::Used; }

  // A slider move carries the value the slider is moved to; a click carries none.
  bool hasSliderValue() const { return m_hasSliderValue; }
  float sliderValue() const { return m_sliderValue; }

  void Set(GUIEventType type, Vector2 position, bool hasSliderValue = false, float sliderValue = 0.0f) {
    m_type = type;
    m_mousePosition = position;
    m_hasSliderValue = hasSliderValue;
    m_sliderValue = sliderValue;
  }

 private:
  GUIEventType m_type = GUIEventType::Repaint;
  Vector2 m_mousePosition;
  bool m_hasSliderValue = false;
  float m_sliderValue = 0.0f;
};

}  // namespace vg
