#pragma once

#include "PlayOptions.h"

namespace vg::app {

// Plays the content as the options say. Returns the exit code: 0 at the end of the run, 2 after a
// one-line message for a file that cannot be read or is invalid.
int PlayContent(const PlayOptions& options);

}  // namespace vg::app
