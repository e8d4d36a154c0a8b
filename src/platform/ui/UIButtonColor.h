#pragma once

#include "platform/core/Color.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIWidget.h"

namespace vg::ui {

enum class UIButtonState : int { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

// Colours a widget by the button's state: the default colour while idle, the hover colour while the
// pointer or the controller's selection is on it. Disabled, it ignores hover and press and shows idle.
class UIButtonColor : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIButtonColor>& c);

  // The widget coloured: the one set, else the widget on this object.
  UIWidget* tweenTarget() const;
  void SetTweenTarget(const Ref<UIWidget>& widget) { m_target = widget; }
  const Color& defaultColor() const { return m_defaultColor; }
  void SetDefaultColor(const Color& color);  // shown at once while idle
  const Color& hover() const { return m_hover; }
  void SetHover(const Color& color) { m_hover = color; }
  UIButtonState state() const { return m_state; }
  void SetState(UIButtonState state);

  void Awake() override;
  void OnDisable() override;
  void OnHover(bool over);     // messages from the event camera
  void OnPress(bool pressed);  // a release goes back to hover while the button is selected or hovered

 protected:
  // Idle shows as hover while the selection or the pointer is on the button.
  UIButtonState IdleState() const;

 private:
  void ShowState();

  Ref<UIWidget> m_target;
  Color m_defaultColor = Color::white();
  Color m_hover{0.88235295f, 0.78431374f, 0.5882353f, 1.0f};
  Color m_pressed{0.7176471f, 0.6392157f, 0.48235294f, 1.0f};
  Color m_disabled{0.5f, 0.5f, 0.5f, 1.0f};
  UIButtonState m_state = UIButtonState::Normal;
};

}  // namespace vg::ui
