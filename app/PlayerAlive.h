#pragma once

namespace vg::app {

// Whether the stand-ins may act on the player: not once it has died, as the game's own hits, heals and
// hand-overs act only on a living player. A scene without the player's animation counts as alive.
bool PlayerAlive();

}  // namespace vg::app
