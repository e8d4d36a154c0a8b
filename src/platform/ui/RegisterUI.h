#pragma once

namespace vg {
class Registry;
}

namespace vg::ui {

// Registers the interface kit's components and records, and the reset of its localization.
void RegisterUIComponents(Registry& registry);

}  // namespace vg::ui
