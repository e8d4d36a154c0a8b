#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/UITouch.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

enum class UIControlScheme : int { Mouse = 0, Touch = 1, Controller = 2 };

// The interface's event camera: turns key, controller and mouse input into messages to the selected or
// clicked control ("OnClick", "OnSelect", "OnHover", "OnPress", "OnNavigate" and "OnKey" with the key
// code, "OnPan" with the move, "OnTooltip"; none needs a receiver). Each input kind has its switch; with
// it off that input is ignored. Its key and axis queries, its direction query and its whole per-frame
// key and controller step are hooks the game may replace; the state those steps work on is open to them.
class UICamera : public MonoBehaviour {
 public:
  using KeyQuery = std::function<bool(input::KeyCode)>;
  using AxisQuery = std::function<float(std::string_view)>;
  using AnyKeyQuery = std::function<bool()>;
  using DirectionQuery = std::function<int(std::string_view)>;
  using KeyHandler = std::function<void(GameObject&, input::KeyCode)>;
  using PanHandler = std::function<void(GameObject&, Vector2)>;
  using InputStep = std::function<void(UICamera&)>;

  // The pseudo touch the controller and the keys press with.
  static constexpr int kControllerTouchId = -100;
  // Holding a direction steps again after this much real time.
  static constexpr float kNavigationRepeat = 0.25f;

  static void Reflect(ClassBuilder<UICamera>& c);

  bool useMouse() const { return m_useMouse; }
  void SetUseMouse(bool value) { m_useMouse = value; }
  bool useKeyboard() const { return m_useKeyboard; }
  void SetUseKeyboard(bool value) { m_useKeyboard = value; }
  bool useController() const { return m_useController; }
  void SetUseController(bool value) { m_useController = value; }
  input::KeyCode submitKey0() const { return m_submitKey0; }
  void SetSubmitKey0(input::KeyCode key) { m_submitKey0 = key; }
  input::KeyCode submitKey1() const { return m_submitKey1; }
  void SetSubmitKey1(input::KeyCode key) { m_submitKey1 = key; }
  const std::string& horizontalAxisName() const { return m_horizontalAxis; }
  void SetHorizontalAxisName(std::string_view name) { m_horizontalAxis = name; }
  const std::string& verticalAxisName() const { return m_verticalAxis; }
  void SetVerticalAxisName(std::string_view name) { m_verticalAxis = name; }
  // Axes that pan the control under the controller (empty: no pan).
  const std::string& horizontalPanAxisName() const { return m_horizontalPanAxis; }
  void SetHorizontalPanAxisName(std::string_view name) { m_horizontalPanAxis = name; }
  const std::string& verticalPanAxisName() const { return m_verticalPanAxis; }
  void SetVerticalPanAxisName(std::string_view name) { m_verticalPanAxis = name; }

  // The hooks, shared by every event camera; setting an empty function restores the default.
  static bool GetKeyDown(input::KeyCode key);
  static bool GetKeyUp(input::KeyCode key);
  static bool GetKey(input::KeyCode key);
  static float GetAxis(std::string_view axis);
  static bool GetAnyKeyDown();
  static void SetGetKeyDown(KeyQuery query);
  static void SetGetKeyUp(KeyQuery query);
  static void SetGetKey(KeyQuery query);
  static void SetGetAxis(AxisQuery query);
  static void SetGetAnyKeyDown(AnyKeyQuery query);
  // -1, 0 or +1 for the axis. The default steps when the axis is pushed past half way, at most once
  // per repeat time (shared by both axes), and sets the current key to the first joystick button.
  static int ReadNavigationDirection(std::string_view axis);
  static void SetReadNavigationDirection(DirectionQuery query);
  // Replaces the per-frame processing of keys and controller (not the mouse).
  static void SetProcessNonPointerInput(InputStep step);

  // Optional handlers, called beside the messages to the control.
  static const KeyHandler& onNavigate();
  static void SetOnNavigate(KeyHandler handler);
  static const PanHandler& onPan();
  static void SetOnPan(PanHandler handler);
  static const KeyHandler& onKey();
  static void SetOnKey(KeyHandler handler);

  static Ref<GameObject> selectedObject();
  // Tells the old selection it lost the selection (OnSelect false, OnHover false) and the new one it has it.
  static void SetSelectedObject(const Ref<GameObject>& object);
  static Ref<GameObject> hoveredObject();
  static void SetHoveredObject(const Ref<GameObject>& object);
  static UIControlScheme currentScheme();
  static void SetCurrentScheme(UIControlScheme scheme);
  // The key last used (engine key codes).
  static input::KeyCode currentKey();
  static void SetCurrentKey(input::KeyCode key);
  // Real time before which no further direction step fires.
  static float nextEventTime();
  static void SetNextEventTime(float seconds);
  // Either switch turns controller navigation off for every event camera.
  static bool ignoreControllerInput();
  static void SetIgnoreControllerInput(bool value);
  static bool disableController();
  static void SetDisableController(bool value);
  // Where controller navigation starts: the selection while it is active and its key navigation (if
  // any) enabled; otherwise the first enabled control that starts selected, which becomes selected.
  static Ref<GameObject> controllerNavigationObject();

  // The pointer being processed (null between passes) and its id.
  static int currentTouchID();
  static void SetCurrentTouchID(int id);
  static UITouch* currentTouch();
  static void SetCurrentTouch(UITouch* touch);
  static UITouch& controllerTouch();
  // The current touch's press and release: OnPress(true) to its object; OnPress(false) to the object
  // pressed and OnClick when the touch is still on it. An object whose colliders are all disabled takes
  // neither (one without colliders does).
  static void ProcessTouch(bool pressed, bool released);
  // The message to the object (nothing for none or an inactive one; no receiver needed).
  static void Notify(const Ref<GameObject>& object, std::string_view message, const Value& argument = {});
  // "OnTooltip" true to the object (hiding the one shown before); null hides it.
  static void ShowTooltip(const Ref<GameObject>& object);
  static void HideTooltip() { ShowTooltip({}); }
  static Ref<GameObject> tooltipObject();
  // Every key the key step looks at, in key-code order.
  static std::span<const input::KeyCode> keys();

  // A mouse click on the object, as the first enabled event camera takes it: OnPress(true),
  // OnPress(false) and OnClick, unless that camera's mouse switch is off or the object takes no clicks
  // (inactive, or its colliders all disabled): false then.
  static bool Click(const Ref<GameObject>& object);
  // The first enabled, active event camera, or null.
  static UICamera* first();

  void Update() override;

 private:
  void ProcessDefaultInput();
  void NavigateStep(input::KeyCode key);
  void PanStep();
  void KeyStep(input::KeyCode navigationKey);

  bool m_useMouse = true;
  bool m_useKeyboard = true;
  bool m_useController = true;
  input::KeyCode m_submitKey0 = input::KeyCode::Return;
  input::KeyCode m_submitKey1 = input::KeyCode::JoystickButton0;
  std::string m_horizontalAxis = "Horizontal";
  std::string m_verticalAxis = "Vertical";
  std::string m_horizontalPanAxis;
  std::string m_verticalPanAxis;
};

}  // namespace vg::ui
