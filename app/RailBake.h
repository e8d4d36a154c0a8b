#pragma once

#include <filesystem>

namespace vg::app {

// `vellumgate bake-rails FILE`: loads the scene outside play mode, so that each rail runs its start-up
// and rebuild as an editor does, and writes what the rebuild produced (the stored tables, the
// version and the control points' generated names and percentages) back into the file. Objects
// without a rail keep their lines exactly. With check set nothing is written: the exit code is 1 when a
// rail's stored values differ from a rebuild, naming the rail.
struct RailBakeOptions {
  std::filesystem::path sceneFile;
  std::filesystem::path contentDirectory;
  bool check = false;
};

// 0 when baked (or, checking, when every rail matches); 1 when a rail differs; 2 after a one-line message
// for a file that cannot be read, loaded or written.
int BakeRails(const RailBakeOptions& options);

}  // namespace vg::app
