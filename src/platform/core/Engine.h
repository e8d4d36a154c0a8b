#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Event.h"
#include "platform/core/FrameLists.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace vg {

class Object;
class GameObject;
class Transform;
class MonoBehaviour;
class AsyncOperation;
class SceneLoadOperation;

struct EngineOptions {
  // Where preferences and save files live; empty: the user's data directory.
  std::filesystem::path dataDirectory;
  int seed = 0;
  // The platform's own modules (physics, input, ...). Tests of the core alone may leave them out.
  bool platformModules = true;
};

// The engine stand-in: owns every engine object, runs the frame and loads scenes. One at a time; a new
// Engine starts clean (every registered static reset runs), so a test can quit and start the game
// again in one process.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();  // throws std::logic_error when none runs
  static Engine* currentOrNull() { return s_current; }

  // One frame of dt real seconds (the harness chooses it; no clamp unless maximumDeltaTime is set).
  void Frame(float dt);
  void RunFrames(int count, float dt);
  void RunSeconds(float seconds, float dt);

  // Scenes by build index. A builder creates the scene's objects; they wake together when it returns.
  using SceneBuilder = std::function<void()>;
  void RegisterSceneBuilder(int buildIndex, SceneBuilder builder, std::string name = {});
  bool HasSceneBuilder(int buildIndex) const;
  int sceneCount() const { return static_cast<int>(m_scenes.size()); }
  // Takes effect at the end of the frame; the last request of a frame wins.
  void RequestSceneLoad(int buildIndex);
  int pendingSceneLoad() const { return m_pendingLoad; }
  // Loads over a few frames, then replaces the current scene at the end of a frame once activation is
  // allowed. Loads queue: each starts when the one before has been activated. An unknown index is
  // logged and gives an operation that is done at once and loads nothing.
  std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(int buildIndex);
  // Loads now: unloads the current scene (all but the persistent objects), builds and wakes the new one
  // and raises sceneLoaded. Start runs at the beginning of the next frame.
  bool LoadSceneNow(int buildIndex);
  const Scene& activeScene() const { return m_activeScene; }
  Event<const Scene&> sceneLoaded{"sceneLoaded"};
  Event<const Scene&> sceneUnloaded{"sceneUnloaded"};

  // Ends the run: OnApplicationQuit to every component, then every object is destroyed (OnDisable,
  // OnDestroy), then the modules' quit work. Called while the engine runs game code (a frame, a scene
  // load, a wake outside a frame), that code runs on and all of that happens when the outermost such call
  // ends. The end of an Engine that never quit delivers the same, without the quit work.
  void Quit();
  bool quitRequested() const { return m_quitRequested; }

  // Held around every engine call that runs game code: a quit asked for inside waits for the outermost
  // one to end, so nothing is freed under a running callback.
  class GameCodeScope {
   public:
    explicit GameCodeScope(Engine& engine) : m_engine(engine) { ++m_engine.m_gameCodeDepth; }
    ~GameCodeScope();
    GameCodeScope(const GameCodeScope&) = delete;
    GameCodeScope& operator=(const GameCodeScope&) = delete;

   private:
    Engine& m_engine;
  };

  // Platform modules.
  void AddModule(std::unique_ptr<EngineModule> module);
  template <class M>
  M* FindModule() const {
    for (const auto& module : m_modules) {
      if (auto* found = dynamic_cast<M*>(module.get())) return found;
    }
    return nullptr;
  }

  // Engine internals the platform layer uses.
  CoroutineScheduler& coroutines() { return m_coroutines; }
  DelayedCalls& delayedCalls() { return m_delayedCalls; }
  FrameLists& frameLists() { return m_frameLists; }
  const std::filesystem::path& dataDirectory() const { return m_dataDirectory; }
  int seed() const { return m_seed; }

  // Runs a component's pending Start now (contact callbacks that arrive before it). False when the
  // component must not get the callback: it is dead, or it was destroyed before it could start.
  bool EnsureStarted(MonoBehaviour& component);
  void QueueStart(MonoBehaviour& component);

  // Every game object in creation order (dead ones until the end of the frame); the roots in order.
  const std::vector<GameObject*>& gameObjects() const { return m_gameObjects; }
  const std::vector<Transform*>& roots() const { return m_roots; }

  // While a scene builds (or a copy is made), new objects do not wake; they wake together after.
  bool wakeSuppressed() const { return m_wakeSuppressed > 0; }
  void SuppressWake() { ++m_wakeSuppressed; }
  void ResumeWake() { --m_wakeSuppressed; }

  // Game objects created meanwhile are prefab assets: they go to a holding area of their own instead of
  // the scene (no scene query sees them, they never wake and scene loads leave them alone).
  void BeginPrefabAssets() { ++m_creatingPrefabAssets; }
  void EndPrefabAssets() { --m_creatingPrefabAssets; }
  std::vector<Transform*>& mutablePrefabRoots() { return m_prefabRoots; }
  const std::vector<GameObject*>& prefabObjects() const { return m_prefabObjects; }

  // Object bookkeeping, for Object and GameObject.
  void AdoptGameObject(GameObject& object);
  void Bury(Object& object);  // dead: memory freed at the end of the frame
  // A run-time asset (material, texture, mesh...) goes with the scene it was made in unless released
  // before or kept with DontDestroyOnLoad.
  void AdoptAsset(Object& asset);
  void KeepAsset(const Object& asset);
  void DetachAtEndOfFrame(GameObject& object);
  void ScheduleDestroy(const Ref<Object>& object, float delay);
  // Destroy without delay: done at the end of the frame.
  void QueueDestroy(Object& object);
  std::vector<Transform*>& mutableRoots() { return m_roots; }
  int NextInstanceId() { return ++m_lastInstanceId; }
  uint64_t NextCreationOrder() { return ++m_lastCreationOrder; }

 private:
  void RunPendingStarts();
  void RunGuiPasses();
  void EndOfFrame();
  bool AdvanceAsyncLoad();
  void FreeDead();
  void UnloadScene();
  void DestroyEverything();
  void RunDeferredDestroys();
  void DeliverApplicationQuit();
  void DestroyEveryGameObject();
  // OnApplicationQuit, every object destroyed, then (with quitWork) the modules' quit work; once.
  void Teardown(bool quitWork);

  static inline Engine* s_current = nullptr;

  std::filesystem::path m_dataDirectory;
  int m_seed = 0;
  CoroutineScheduler m_coroutines;
  DelayedCalls m_delayedCalls;
  FrameLists m_frameLists;
  std::vector<std::unique_ptr<EngineModule>> m_modules;

  std::vector<GameObject*> m_gameObjects;
  std::vector<Transform*> m_roots;
  std::vector<GameObject*> m_prefabObjects;
  std::vector<Transform*> m_prefabRoots;
  int m_creatingPrefabAssets = 0;
  std::vector<Object*> m_graveyard;
  std::vector<Ref<Object>> m_sceneAssets;
  std::vector<GameObject*> m_pendingDetach;
  struct TimedDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<TimedDestroy> m_timedDestroys;
  std::vector<Ref<Object>> m_destroyQueue;
  std::vector<Ref<Object>> m_destroyBatch;
  std::vector<MonoBehaviour*> m_pendingStarts;
  std::vector<MonoBehaviour*> m_startBatch;
  bool m_runningStarts = false;

  struct SceneEntry {
    SceneBuilder builder;
    std::string name;
  };
  std::map<int, SceneEntry> m_scenes;
  Scene m_activeScene;
  int m_sceneHandles = 0;
  int m_pendingLoad = -1;
  std::deque<std::shared_ptr<SceneLoadOperation>> m_asyncLoads;

  int m_wakeSuppressed = 0;
  int m_lastInstanceId = 0;
  uint64_t m_lastCreationOrder = 0;
  bool m_quitRequested = false;
  int m_gameCodeDepth = 0;
  bool m_tornDown = false;
};

// The platform's modules, installed into every engine that asks for them.
void InstallPlatformModules(Engine& engine);

}  // namespace vg
