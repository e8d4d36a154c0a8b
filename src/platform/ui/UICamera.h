#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

enum class UIControlScheme : int { Mouse = 0, Touch = 1, Controller = 2 };

// The interface's event camera: turns key, controller and mouse input into messages to the selected or
// clicked control ("OnClick", "OnSelect", "OnHover", "OnPress"; none needs a receiver) and moves the
// selection along the key-navigation links. Each input kind has its switch; with it off that input is
// ignored. Its key queries are hooks the game may replace (the defaults read the engine's keys).
class UICamera : public MonoBehaviour {
 public:
  using KeyQuery = std::function<bool(input::KeyCode)>;
  using AxisQuery = std::function<float(std::string_view)>;

  static void Reflect(ClassBuilder<UICamera>& c);

  bool useMouse() const { return m_useMouse; }
  void SetUseMouse(bool value) { m_useMouse = value; }
  bool useKeyboard() const { return m_useKeyboard; }
  void SetUseKeyboard(bool value) { m_useKeyboard = value; }
  bool useController() const { return m_useController; }
  void SetUseController(bool value) { m_useController = value; }
  input::KeyCode submitKey0() const { return m_submitKey0; }
  input::KeyCode submitKey1() const { return m_submitKey1; }
  const std::string& horizontalAxisName() const { return m_horizontalAxis; }
  const std::string& verticalAxisName() const { return m_verticalAxis; }

  // The hooks, shared by every event camera; setting an empty function restores the default.
  static bool GetKeyDown(input::KeyCode key);
  static bool GetKeyUp(input::KeyCode key);
  static bool GetKey(input::KeyCode key);
  static float GetAxis(std::string_view axis);
  static void SetGetKeyDown(KeyQuery query);
  static void SetGetKeyUp(KeyQuery query);
  static void SetGetKey(KeyQuery query);
  static void SetGetAxis(AxisQuery query);

  static Ref<GameObject> selectedObject();
  // Tells the old selection it lost the selection (OnSelect false, OnHover false) and the new one it has it.
  static void SetSelectedObject(const Ref<GameObject>& object);
  static Ref<GameObject> hoveredObject();
  static void SetHoveredObject(const Ref<GameObject>& object);
  static UIControlScheme currentScheme();

  // A mouse click on the object, as the first enabled event camera takes it: OnPress(true),
  // OnPress(false) and OnClick, unless that camera's mouse switch is off (false then).
  static bool Click(const Ref<GameObject>& object);
  // The first enabled, active event camera, or null.
  static UICamera* first();

  void Update() override;

 private:
  void Navigate(float horizontal, float vertical);

  bool m_useMouse = true;
  bool m_useKeyboard = true;
  bool m_useController = true;
  input::KeyCode m_submitKey0 = input::KeyCode::Return;
  input::KeyCode m_submitKey1 = input::KeyCode::JoystickButton0;
  std::string m_horizontalAxis = "Horizontal";
  std::string m_verticalAxis = "Vertical";
  float m_lastHorizontal = 0.0f;
  float m_lastVertical = 0.0f;
};

}  // namespace vg::ui
