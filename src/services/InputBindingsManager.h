#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/input/InputDevice.h"
#include "platform/input/KeyCode.h"
#include "services/GameInputActions.h"
#include "services/PreferenceKeys.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

class HierarchyTextBinder;

// Owns the game's actions: installs the default bindings or loads the player's, stores them after every
// rebinding, follows whether the player is on a controller, and lets the interface's confirm keys go
// through the actions (so rebinding Submit or Jump moves the menus' confirm key with it).
class InputBindingsManager : public MonoBehaviour, public Singleton<InputBindingsManager> {
 public:
  static void Reflect(ClassBuilder<InputBindingsManager>& c);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Preferences: the bindings text, and the format stored under PreferenceKeys::kBindingsFormatKey.
  static constexpr std::string_view kBindingsKey = PreferenceKeys::kBindings;
  static constexpr std::string_view kDamagedBindingsKey = PreferenceKeys::kBindingsDamaged;
  static constexpr int kBindingsFormat = 1;
  // Prompts follow an input-mode switch this much later (real time, so a paused game refreshes too).
  static constexpr float kRefreshDelay = 0.1f;
  // The length of the one controller name that selects the alternate button icons.
  static constexpr int kAltIconPadNameLength = 19;

  GameInputActions actions;
  std::string bindingsText;  // as last loaded or stored
  int controllerMode = 0;    // 1 while the last input came through a controller binding
  // Control hints laid out again after each input-mode switch.
  std::vector<Ref<HierarchyTextBinder>> boundTexts;
  input::InputDevicePtr activeDevice;
  // A controller whose engine name is kAltIconPadNameLength characters long is connected; kept only in
  // controller mode. The menus' hints call it altIconPadSeen.
  bool joystickPresent = false;
  // The options menu shows the alternate controller picture.
  bool alternateLayout = false;

  // Adds the default bindings (keys, then controller controls, then the mouse) and stores them. Existing
  // bindings stay.
  void InstallDefaultBindings();
  void CheckJoysticks();
  // The kit's binding-added event, at the end of a rebinding on the bindings page.
  void OnRebindComplete(input::PlayerAction& action, const input::BindingSource& binding);
  void OnDeviceChanged(const input::InputDevicePtr& device);
  void SaveBindings();
  // Loads the stored bindings when there are any; false when there are none or the text is damaged.
  bool LoadBindings();
  // The defaults, then the stored text over them: an action the text gives no readable binding keeps
  // its defaults. A damaged text is kept under kDamagedBindingsKey and the repaired bindings stored.
  void LoadStoredBindings();
  void ScanJoystickNames();
  void RefreshBoundTexts();

  // The interface's key queries: Return is Submit and joystick button 0 is Jump; any other key is the
  // engine's own state.
  bool UiKeyDown(input::KeyCode key) const;
  bool UiKeyUp(input::KeyCode key) const;
  bool UiKeyHeld(input::KeyCode key) const;

 private:
  void AddDefaultBindings();
  void ScheduleRefresh();
  Coroutine RefreshBoundTextsRoutine();

  // A refresh is due; a deactivation ends its wait, so the next activation refreshes at once.
  bool m_refreshPending = false;
};

}  // namespace vg
