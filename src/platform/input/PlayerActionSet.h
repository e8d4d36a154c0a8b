#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/BindingListenOptions.h"
#include "platform/input/PlayerAction.h"
#include "platform/input/PlayerOneAxisAction.h"

namespace vg::input {

// A set of actions the game reads its input through. Every live set is sampled at the start of each
// frame. Named actions keep their creation order (the bindings text lists them in it), one-axis
// actions have a list of their own.
class PlayerActionSet {
 public:
  PlayerActionSet();
  virtual ~PlayerActionSet();
  PlayerActionSet(const PlayerActionSet&) = delete;
  PlayerActionSet& operator=(const PlayerActionSet&) = delete;

  PlayerAction& CreatePlayerAction(std::string name);
  PlayerOneAxisAction& CreateOneAxisPlayerAction(PlayerAction& negative, PlayerAction& positive);
  const std::vector<std::unique_ptr<PlayerAction>>& Actions() const { return m_actions; }
  const std::vector<std::unique_ptr<PlayerOneAxisAction>>& OneAxisActions() const { return m_oneAxisActions; }
  // The first action of the name, or null.
  PlayerAction* FindAction(std::string_view name) const;

  // Every action's bindings as text (see BindingsText.h).
  std::string Save() const;
  // Restores the bindings of the actions the text names. A text it cannot read is logged as an error,
  // and what was read before the damage is kept; false then.
  bool Load(std::string_view text);

  // The kind of binding that produced the most recent input, and the class of its device.
  BindingSourceType lastInputType() const { return m_lastInputType; }
  InputDeviceClass lastDeviceClass() const { return m_lastDeviceClass; }
  // The device controller bindings read: the one set here, else the kit's active device.
  const InputDevicePtr& activeDevice() const;
  void SetDevice(InputDevicePtr device) { m_device = std::move(device); }

  BindingListenOptions listenOptions;
  PlayerAction* listeningAction() const { return m_listening; }

  // Engine side: samples every live set once per frame.
  static void UpdateAll(int frame);

 private:
  friend class PlayerAction;
  void Update();
  void Listen(PlayerAction* action, std::optional<BindingSource> replacing);
  std::optional<BindingSource> DetectBinding() const;

  std::vector<std::unique_ptr<PlayerAction>> m_actions;
  std::vector<std::unique_ptr<PlayerOneAxisAction>> m_oneAxisActions;
  BindingSourceType m_lastInputType = BindingSourceType::None;
  InputDeviceClass m_lastDeviceClass = InputDeviceClass::Unknown;
  InputDevicePtr m_device;
  PlayerAction* m_listening = nullptr;
  std::optional<BindingSource> m_replacing;
};

}  // namespace vg::input
