#pragma once

#include <string>
#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "services/PreferenceKeys.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The options menu. For now the detail option: the optional detail behaviours under a room's extras.
class OptionsMenu : public MonoBehaviour, public Singleton<OptionsMenu> {
 public:
  static void Reflect(ClassBuilder<OptionsMenu>& c);
  void Awake() override;

  // The stored detail option: 1 shows the rooms' detail behaviours, 0 hides them.
  static constexpr std::string_view kDetailKey = PreferenceKeys::kDetailExtras;

  // The child of a room's extras (its second child) that holds the detail behaviours.
  std::string detailChildName = "Detail";
  // The registered behaviour class that counts as detail.
  std::string detailComponentType = "Light";

  // Switches the detail behaviours of the room's extras; which menu it is called on plays no part.
  void SetToggle(int room, bool enabled);

 private:
  // The room's detail child, or none when the room has no extras or they hold no such child.
  Ref<Transform> DetailOf(int room) const;
};

}  // namespace vg
