#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

enum class UINavigationDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

// Moving the selection with keys or a controller: the neighbour in each direction, and whether the
// control is the one selected first when it appears.
class UIKeyNavigation : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIKeyNavigation>& c);

  bool startsSelected() const { return m_startsSelected; }
  void SetStartsSelected(bool value) { m_startsSelected = value; }
  // The neighbour in the direction, when it is active; null otherwise.
  Ref<GameObject> GetNeighbour(UINavigationDirection direction) const;
  void SetNeighbour(UINavigationDirection direction, const Ref<GameObject>& neighbour);

  // The event camera's navigate message (an arrow key's code): selects the neighbour that way, while
  // this navigation is enabled.
  void OnNavigate(int key);

  // Selected with the event camera when nothing usable is selected (none, or hidden).
  void OnEnable() override;

 private:
  bool m_startsSelected = false;
  Ref<GameObject> m_onUp;
  Ref<GameObject> m_onDown;
  Ref<GameObject> m_onLeft;
  Ref<GameObject> m_onRight;
};

}  // namespace vg::ui
