#include "platform/ui/UIGrid.h"

#include "platform/core/ClassBuilder.h"

namespace vg::ui {

void UIGrid::Reflect(ClassBuilder<UIGrid>&) {}

}  // namespace vg::ui
