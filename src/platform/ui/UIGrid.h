#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

// A list: its children are its rows, in child order. Menus find their rows through it.
class UIGrid : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIGrid>& c);
};

}  // namespace vg::ui
