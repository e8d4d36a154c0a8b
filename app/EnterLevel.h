#pragma once

namespace vg::app {

// Enters a gameplay scene as the menus do: the session is set for a level start and the loading scene
// loads (at the end of the frame). False, with nothing changed, when no session runs.
bool EnterLevel(int buildIndex);

// Continues from the saved checkpoint as the title's continue entry does: the loading scene restores
// the checkpoint. False, with nothing changed, when no session runs.
bool ContinueGame();

// Build indices of the scenes a level start enters through the loading scene.
bool IsGameplayScene(int buildIndex);

}  // namespace vg::app
