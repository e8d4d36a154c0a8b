#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace vg::ui {

// A list of items of which one is selected; each item may carry a data text (the language name of a
// language choice, say). Selecting the selected item again raises nothing.
class UIPopupList : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIPopupList>& c);

  const std::vector<std::string>& items() const { return m_items; }
  // Data defaults to the item's own text.
  void AddItem(std::string_view item);
  void AddItem(std::string_view item, std::string_view data);
  void Clear();

  // The selected item's text (empty when none).
  const std::string& value() const { return m_value; }
  // Selects the item with that text; a text that is no item is logged and changes nothing.
  void SetValue(std::string_view item);
  // The selected item's data; empty when none is selected.
  std::string data() const;
  static const Ref<UIPopupList>& current();

  Event<> onChange{"UIPopupList.onChange"};

 private:
  std::vector<std::string> m_items;
  std::vector<std::string> m_itemData;
  std::string m_value;
  std::vector<EventDelegate> m_onChange;
};

}  // namespace vg::ui
