#pragma once

namespace vg {

class Registry;

void RegisterAudioComponents(Registry& registry);

}  // namespace vg
