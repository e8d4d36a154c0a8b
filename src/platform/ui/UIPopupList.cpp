#include "platform/ui/UIPopupList.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Debug.h"
#include "platform/ui/UICurrent.h"

namespace vg::ui {

void UIPopupList::Reflect(ClassBuilder<UIPopupList>& c) {
  c.Field("items", &UIPopupList::m_items);
  c.Field("itemData", &UIPopupList::m_itemData);
  c.Field("value", &UIPopupList::m_value);
  c.Field("onChange", &UIPopupList::m_onChange);
  c.StaticReset([] { CurrentOf<UIPopupList>() = {}; });
}

const Ref<UIPopupList>& UIPopupList::current() { return CurrentOf<UIPopupList>(); }

void UIPopupList::AddItem(std::string_view item) { AddItem(item, item); }

void UIPopupList::AddItem(std::string_view item, std::string_view data) {
  // A scene may list fewer data than items: those items carry their own text.
  while (m_itemData.size() < m_items.size()) m_itemData.push_back(m_items[m_itemData.size()]);
  m_items.emplace_back(item);
  m_itemData.emplace_back(data);
}

void UIPopupList::Clear() {
  m_items.clear();
  m_itemData.clear();
  m_value.clear();
}

void UIPopupList::SetValue(std::string_view item) {
  if (item == m_value) return;
  if (std::find(m_items.begin(), m_items.end(), item) == m_items.end()) {
    Debug::LogWarning(fmt::format("UIPopupList {}: no item '{}'", name(), item), this);
    return;
  }
  m_value = item;
  RaiseAsCurrent(CurrentOf<UIPopupList>(), Ref<UIPopupList>(this), onChange, m_onChange);
}

std::string UIPopupList::data() const {
  const auto it = std::find(m_items.begin(), m_items.end(), m_value);
  if (it == m_items.end()) return {};
  const auto index = static_cast<std::size_t>(it - m_items.begin());
  return index < m_itemData.size() ? m_itemData[index] : *it;
}

}  // namespace vg::ui
