#include "platform/ui/UIKeyNavigation.h"

#include <utility>

#include "platform/core/ClassBuilder.h"
#include "platform/ui/UICamera.h"

namespace vg::ui {

void UIKeyNavigation::Reflect(ClassBuilder<UIKeyNavigation>& c) {
  c.Field("startsSelected", &UIKeyNavigation::m_startsSelected);
  c.Field("onUp", &UIKeyNavigation::m_onUp);
  c.Field("onDown", &UIKeyNavigation::m_onDown);
  c.Field("onLeft", &UIKeyNavigation::m_onLeft);
  c.Field("onRight", &UIKeyNavigation::m_onRight);
  c.Method("OnNavigate", &UIKeyNavigation::OnNavigate);
}

Ref<GameObject> UIKeyNavigation::GetNeighbour(UINavigationDirection direction) const {
  const Ref<GameObject>* link = &m_onUp;
  switch (direction) {
    case UINavigationDirection::Up:
      link = &m_onUp;
      break;
    case UINavigationDirection::Down:
      link = &m_onDown;
      break;
    case UINavigationDirection::Left:
      link = &m_onLeft;
      break;
    case UINavigationDirection::Right:
      link = &m_onRight;
      break;
  }
  const GameObject* neighbour = link->get();
  return neighbour != nullptr && neighbour->activeInHierarchy() ? *link : Ref<GameObject>();
}

void UIKeyNavigation::SetNeighbour(UINavigationDirection direction, const Ref<GameObject>& neighbour) {
  switch (direction) {
    case UINavigationDirection::Up:
      m_onUp = neighbour;
      break;
    case UINavigationDirection::Down:
      m_onDown = neighbour;
      break;
    case UINavigationDirection::Left:
      m_onLeft = neighbour;
      break;
    case UINavigationDirection::Right:
      m_onRight = neighbour;
      break;
  }
}

void UIKeyNavigation::OnNavigate(int key) {
  using input::KeyCode;
  static constexpr std::pair<KeyCode, UINavigationDirection> kArrows[] = {
      {KeyCode::UpArrow, UINavigationDirection::Up},
      {KeyCode::DownArrow, UINavigationDirection::Down},
      {KeyCode::LeftArrow, UINavigationDirection::Left},
      {KeyCode::RightArrow, UINavigationDirection::Right},
  };
  if (!isActiveAndEnabled()) return;
  for (const auto& [arrow, direction] : kArrows) {
    if (static_cast<int>(arrow) != key) continue;
    if (const Ref<GameObject> next = GetNeighbour(direction)) UICamera::SetSelectedObject(next);
    return;
  }
}

void UIKeyNavigation::OnEnable() {
  if (!m_startsSelected) return;
  const GameObject* selected = UICamera::selectedObject().get();
  if (selected == nullptr || !selected->activeInHierarchy())
    UICamera::SetSelectedObject(Ref<GameObject>(&gameObject()));
}

}  // namespace vg::ui
