#pragma once

#include <memory>
#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace vg {

class BuildList;

// Scene changes by build index, over the running Engine. A build index that is not in the build list
// is logged as an error and changes nothing.
class SceneManager {
 public:
  // Replaces the scene at the end of this frame (code after the call still runs against the old one);
  // the last request of a frame wins. Roots kept with DontDestroyOnLoad stay; the new scene's objects
  // wake (Awake, OnEnable), sceneLoaded fires, and their Starts run at the beginning of the next frame.
  static void LoadScene(int buildIndex);
  // Loads over a few frames (progress rises to 0.9 and stops there while allowSceneActivation is
  // false), then replaces the scene at the end of a frame; isDone and progress 1 after.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static const Scene& GetActiveScene();
  static int sceneCountInBuildSettings();
  // Whether the build list holds a scene at the index, so a load of it would go ahead. Logs nothing.
  static bool IsSceneInBuild(int buildIndex);
  static Event<const Scene&>& sceneLoaded();

  // Reads and checks every scene file of the list, then registers a builder per build index that
  // creates its scene. The registry and the asset table must be ready. On the first bad file nothing
  // is registered and error names it.
  static bool UseBuildList(const BuildList& list, std::string& error);
};

}  // namespace vg
