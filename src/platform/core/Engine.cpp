#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/DateTime.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/core/SplashScreen.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace vg {
namespace {

void LogNotInBuildList(int buildIndex) {
  Debug::LogError(
      fmt::format("Scene with build index {} couldn't be loaded: it is not in the build list", buildIndex));
}

}  // namespace

Engine::Engine(EngineOptions options)
    : m_dataDirectory(options.dataDirectory.empty() ? DataDirectory::Resolve() : options.dataDirectory),
      m_seed(options.seed) {
  if (s_current != nullptr) throw std::logic_error("only one Engine can run at a time");
  s_current = this;
  Time::state() = TimeState{};
  Random::InitState(m_seed);
  DateTime::ResetClock();
  Application::ResetState();
  SystemInfo::ResetState();
  SplashScreen::ResetState();
  Registry::Instance().RunStaticResets();
  m_gameObjects.reserve(1024);
  m_roots.reserve(256);
  m_graveyard.reserve(256);
  m_pendingStarts.reserve(256);
  m_startBatch.reserve(256);
  m_destroyQueue.reserve(64);
  m_destroyBatch.reserve(64);
  if (options.platformModules) InstallPlatformModules(*this);
}

Engine::~Engine() {
  // A quit asked for and never carried out gets its quit work too; an engine simply ending does not.
  try {
    Teardown(m_quitRequested);
  } catch (...) {  // NOLINT(bugprone-empty-catch): game code is guarded; nothing may leave a destructor
  }
  DestroyEverything();
  m_modules.clear();
  if (s_current == this) s_current = nullptr;
}

Engine& Engine::current() {
  if (s_current == nullptr) throw std::logic_error("no Engine is running");
  return *s_current;
}

void Engine::AddModule(std::unique_ptr<EngineModule> module) { m_modules.push_back(std::move(module)); }

// --- the frame ------------------------------------------------------------------------------------------

void Engine::Frame(float dt) {
  if (m_tornDown) return;
  const GameCodeScope scope(*this);
  TimeState& time = Time::state();
  if (!(dt >= 0.0f)) dt = 0.0f;
  dt = std::min(dt, time.maximumDeltaTime);
  ++time.frameCount;
  time.unscaledDeltaTime = dt;
  const double scaled = static_cast<double>(dt) * static_cast<double>(time.timeScale);
  time.deltaTime = static_cast<float>(scaled);
  time.time += scaled;
  time.unscaledTime += dt;
  time.realtime += dt;

  // 1. input
  for (auto& module : m_modules) module->SampleInput(*this);
  // 2. pending Starts
  RunPendingStarts();
  // 3. fixed steps
  time.fixedAccumulator += scaled;
  const double step = time.fixedDeltaTime;
  while (time.fixedAccumulator >= step) {
    time.fixedAccumulator -= step;
    time.fixedTime += step;
    ++time.fixedStepCount;
    time.inFixedStep = true;
    m_frameLists.Dispatch(FrameList::FixedUpdate, "FixedUpdate", [](MonoBehaviour& c) { c.FixedUpdate(); });
    for (auto& module : m_modules) module->FixedStep(*this);
    m_coroutines.ResumeFixedStep(time.fixedStepCount);
    time.inFixedStep = false;
  }
  // 4. Starts of components enabled during the fixed steps, then Update
  RunPendingStarts();
  m_frameLists.Dispatch(FrameList::Update, "Update", [](MonoBehaviour& c) { c.Update(); });
  // 5. delayed calls
  m_delayedCalls.Run(time.time, time.frameCount);
  // 6. coroutines
  m_coroutines.ResumeFrame(time.frameCount, time.time, time.realtime);
  // 7. animation, LateUpdate
  for (auto& module : m_modules) module->AdvanceAnimation(*this);
  m_frameLists.Dispatch(FrameList::LateUpdate, "LateUpdate", [](MonoBehaviour& c) { c.LateUpdate(); });
  // 8. culling and rendering
  for (auto& module : m_modules) module->Cull(*this);
  for (auto& module : m_modules) module->Render(*this);
  // 9. the overlay
  RunGuiPasses();
  // 10. end of frame
  EndOfFrame();
}

void Engine::RunFrames(int count, float dt) {
  for (int i = 0; i < count && !m_quitRequested; ++i) Frame(dt);
}

void Engine::RunSeconds(float seconds, float dt) {
  if (!(dt > 0.0f)) return;
  const double end = Time::state().realtime + seconds;
  while (Time::state().realtime + dt * 0.5 < end && !m_quitRequested) Frame(dt);
}

void Engine::RunGuiPasses() {
  for (auto& module : m_modules) {
    const int events = module->GuiEventCount(*this);
    for (int i = 0; i < events; ++i) {
      module->BeginGuiPass(*this, i);
      m_frameLists.Dispatch(FrameList::OnGUI, "OnGUI", [](MonoBehaviour& c) { c.OnGUI(); });
    }
  }
  for (auto& module : m_modules) module->BeginGuiPass(*this, -1);
  m_frameLists.Dispatch(FrameList::OnGUI, "OnGUI", [](MonoBehaviour& c) { c.OnGUI(); });
  for (auto& module : m_modules) module->EndGuiPasses(*this);
}

void Engine::EndOfFrame() {
  m_coroutines.ResumeEndOfFrame();
  // Timed destroys that are due.
  if (!m_timedDestroys.empty()) {
    const double now = Time::state().time;
    for (std::size_t i = 0; i < m_timedDestroys.size();) {
      if (m_timedDestroys[i].due <= now) {
        Ref<Object> object = m_timedDestroys[i].object;
        m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        if (Object* o = object.get()) Lifecycle::MarkForDestroy(*o);
      } else {
        ++i;
      }
    }
  }
  RunDeferredDestroys();
  FreeDead();
  for (auto& module : m_modules) module->EndOfFrame(*this);
  if (m_quitRequested) return;  // the run ends here: no scene loads any more
  // A load asked for in this frame goes first; an asynchronous one ready meanwhile activates a frame later.
  const bool activate = AdvanceAsyncLoad() && m_pendingLoad < 0;
  if (m_pendingLoad >= 0) {
    const int index = std::exchange(m_pendingLoad, -1);
    LoadSceneNow(index);
  }
  if (activate) {
    const std::shared_ptr<SceneLoadOperation> operation = std::move(m_asyncLoads.front());
    m_asyncLoads.pop_front();
    LoadSceneNow(operation->buildIndex());
    operation->Activated();
  }
}

bool Engine::AdvanceAsyncLoad() { return !m_asyncLoads.empty() && m_asyncLoads.front()->Step(); }

// --- starts ---------------------------------------------------------------------------------------------

void Engine::QueueStart(MonoBehaviour& component) {
  if (component.m_started || component.m_startQueued) return;
  component.m_startQueued = true;
  m_pendingStarts.push_back(&component);
}

void Engine::RunPendingStarts() {
  if (m_runningStarts) return;
  m_runningStarts = true;
  // Starts may create objects whose Starts then run in the same pass.
  while (!m_pendingStarts.empty()) {
    m_startBatch.clear();
    std::erase_if(m_pendingStarts, [this](MonoBehaviour* c) {
      if (!c->alive() || c->m_started) return true;
      if (!c->effectivelyEnabled()) return false;  // waits until enabled
      m_startBatch.push_back(c);
      return true;
    });
    if (m_startBatch.empty()) break;
    std::sort(m_startBatch.begin(), m_startBatch.end(), [](const MonoBehaviour* a, const MonoBehaviour* b) {
      const int orderA = a->classInfo()->executionOrder;
      const int orderB = b->classInfo()->executionOrder;
      return orderA != orderB ? orderA < orderB : a->creationOrder() < b->creationOrder();
    });
    for (MonoBehaviour* component : m_startBatch) {
      // Switched off by an earlier Start of this batch: it starts once it is switched on again.
      if (component->alive() && !component->m_started && !component->effectivelyEnabled()) {
        m_pendingStarts.push_back(component);
        continue;
      }
      EnsureStarted(*component);
    }
  }
  m_runningStarts = false;
}

bool Engine::EnsureStarted(MonoBehaviour& component) {
  if (!component.alive()) return false;
  if (component.m_started || !component.effectivelyEnabled()) return true;
  if (Lifecycle::DestroyPending(component)) return false;  // destroyed before its first frame: no Start
  component.m_started = true;
  component.m_startQueued = false;
  const ClassInfo* info = component.classInfo();
  if (info->Has(kStart)) Guarded(&component, "Start", [&] { component.Start(); });
  if (const CoroutineInfo* routine = info->EntryRoutineOf(EntryRoutine::Start);
      routine != nullptr && component.alive() && component.gameObject().activeInHierarchy()) {
    Guarded(&component, routine->name,
            [&] { m_coroutines.Start(component, routine->start(component, {}), routine->name, true); });
  }
  if (component.alive() && component.effectivelyEnabled()) {
    component.m_runnable = true;
    m_frameLists.Add(component);
  }
  return component.alive();
}

// --- objects --------------------------------------------------------------------------------------------

void Engine::AdoptGameObject(GameObject& object) {
  if (m_creatingPrefabAssets > 0) {
    object.m_prefabAsset = true;
    m_prefabObjects.push_back(&object);
    m_prefabRoots.push_back(&object.transform());
    return;
  }
  m_gameObjects.push_back(&object);
  m_roots.push_back(&object.transform());
}

void Engine::Bury(Object& object) {
  ObjectTable::Kill(object.slotIndex());
  m_graveyard.push_back(&object);
}

void Engine::DetachAtEndOfFrame(GameObject& object) { m_pendingDetach.push_back(&object); }

void Engine::AdoptAsset(Object& asset) { m_sceneAssets.emplace_back(&asset); }

void Engine::KeepAsset(const Object& asset) {
  std::erase_if(m_sceneAssets, [&asset](const Ref<Object>& kept) { return kept == &asset; });
}

void Engine::ScheduleDestroy(const Ref<Object>& object, float delay) {
  m_timedDestroys.push_back(TimedDestroy{object, Time::state().time + delay});
}

void Engine::QueueDestroy(Object& object) { m_destroyQueue.emplace_back(&object); }

void Engine::RunDeferredDestroys() {
  // OnDestroy may destroy more; those go in the same pass, up to a bound against a loop that never ends.
  for (int pass = 0; pass < 16 && !m_destroyQueue.empty(); ++pass) {
    m_destroyBatch.swap(m_destroyQueue);
    for (const Ref<Object>& marked : m_destroyBatch) {
      if (Object* object = marked.get()) Lifecycle::Destroy(*object, false);
    }
    m_destroyBatch.clear();
  }
}

void Engine::FreeDead() {
  for (GameObject* object : m_pendingDetach) object->transform().Unlink();
  m_pendingDetach.clear();
  m_frameLists.Compact();
  if (m_graveyard.empty()) return;
  std::erase_if(m_pendingStarts, [](MonoBehaviour* c) { return !c->alive(); });
  std::erase_if(m_gameObjects, [](GameObject* o) { return !o->alive(); });
  std::erase_if(m_prefabObjects, [](GameObject* o) { return !o->alive(); });
  std::erase_if(m_sceneAssets, [](const Ref<Object>& asset) { return !asset; });
  for (Object* object : m_graveyard) {
    const uint32_t slot = object->slotIndex();
    delete object;
    ObjectTable::Release(slot);
  }
  m_graveyard.clear();
}

void Engine::DestroyEverything() {
  m_coroutines.Clear();
  m_delayedCalls.Clear();
  std::vector<Object*> live;
  for (uint32_t i = 0; i < ObjectTable::Capacity(); ++i) {
    if (Object* object = ObjectTable::At(i)) live.push_back(object);
  }
  for (Object* object : live) {
    ObjectTable::Kill(object->slotIndex());
    m_graveyard.push_back(object);
  }
  for (Object* object : m_graveyard) {
    const uint32_t slot = object->slotIndex();
    delete object;
    ObjectTable::Release(slot);
  }
  m_graveyard.clear();
  m_gameObjects.clear();
  m_roots.clear();
  m_prefabObjects.clear();
  m_prefabRoots.clear();
  m_pendingStarts.clear();
  m_pendingDetach.clear();
  m_timedDestroys.clear();
  m_destroyQueue.clear();
}

// --- scenes ---------------------------------------------------------------------------------------------

void Engine::RegisterSceneBuilder(int buildIndex, SceneBuilder builder, std::string name) {
  if (name.empty()) name = fmt::format("Scene{}", buildIndex);
  m_scenes[buildIndex] = SceneEntry{std::move(builder), std::move(name)};
}

bool Engine::HasSceneBuilder(int buildIndex) const { return m_scenes.count(buildIndex) != 0; }

void Engine::RequestSceneLoad(int buildIndex) {
  if (!HasSceneBuilder(buildIndex)) {
    LogNotInBuildList(buildIndex);
    return;
  }
  m_pendingLoad = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(int buildIndex) {
  auto operation = std::make_shared<SceneLoadOperation>(buildIndex);
  if (!HasSceneBuilder(buildIndex)) {
    LogNotInBuildList(buildIndex);
    operation->Fail();
    return operation;
  }
  m_asyncLoads.push_back(operation);
  return operation;
}

void Engine::UnloadScene() {
  for (auto& module : m_modules) module->SceneUnloading(*this);
  const std::vector<Transform*> roots = m_roots;
  for (Transform* root : roots) {
    GameObject& object = root->gameObject();
    if (object.alive() && !object.m_persistent) Lifecycle::Destroy(object, true);
  }
  const std::vector<Ref<Object>> assets = std::move(m_sceneAssets);
  m_sceneAssets.clear();
  for (const Ref<Object>& asset : assets) {
    if (Object* object = asset.get()) Lifecycle::Destroy(*object, true);
  }
  FreeDead();
  if (m_activeScene.IsValid()) sceneUnloaded.Raise(m_activeScene);
}

bool Engine::LoadSceneNow(int buildIndex) {
  auto entry = m_scenes.find(buildIndex);
  if (entry == m_scenes.end()) {
    LogNotInBuildList(buildIndex);
    return false;
  }
  if (m_tornDown) return false;
  const GameCodeScope scope(*this);
  UnloadScene();
  m_activeScene = Scene{buildIndex, entry->second.name, ++m_sceneHandles};
  Time::state().levelLoadTime = Time::state().time;
  SuppressWake();
  const SceneBuilder builder = entry->second.builder;  // a builder may register scenes
  try {
    builder();
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("Loading scene {} failed: {}", m_activeScene.name, e.what()));
  }
  ResumeWake();
  Lifecycle::WakeScene(*this);
  for (auto& module : m_modules) module->SceneLoaded(*this);
  sceneLoaded.Raise(m_activeScene);
  // What the scene destroyed while it woke goes before its first frame.
  RunDeferredDestroys();
  FreeDead();
  return true;
}

// --- quitting -------------------------------------------------------------------------------------------

void Engine::Quit() {
  if (m_quitRequested) return;
  m_quitRequested = true;
  if (m_gameCodeDepth == 0) Teardown(true);  // else when the outermost call running game code ends
}

Engine::GameCodeScope::~GameCodeScope() {
  if (--m_engine.m_gameCodeDepth > 0 || !m_engine.m_quitRequested) return;
  try {
    m_engine.Teardown(true);
  } catch (...) {  // NOLINT(bugprone-empty-catch): game code is guarded; nothing may leave a destructor
  }
}

void Engine::Teardown(bool quitWork) {
  if (m_tornDown) return;
  m_tornDown = true;
  DeliverApplicationQuit();
  DestroyEveryGameObject();
  if (!quitWork) return;
  for (auto& module : m_modules) module->Quit(*this);
}

void Engine::DeliverApplicationQuit() {
  std::vector<Ref<MonoBehaviour>> receivers;
  for (GameObject* object : m_gameObjects) {
    if (!object->alive()) continue;
    for (Component* component : object->components()) {
      auto* script = dynamic_cast<MonoBehaviour*>(component);
      if (script != nullptr && script->classInfo()->Has(kOnApplicationQuit)) receivers.emplace_back(script);
    }
  }
  for (const Ref<MonoBehaviour>& receiver : receivers) {
    if (MonoBehaviour* script = receiver.get()) {
      Guarded(script, "OnApplicationQuit", [&] { script->OnApplicationQuit(); });
    }
  }
}

// Every scene object, the persistent ones too, as when the game closes. OnDestroy may make new objects;
// a few passes take those as well.
void Engine::DestroyEveryGameObject() {
  for (int pass = 0; pass < 4 && !m_roots.empty(); ++pass) {
    const std::vector<Transform*> roots = m_roots;
    for (Transform* root : roots) {
      if (root->alive()) Lifecycle::Destroy(root->gameObject(), true);
    }
    RunDeferredDestroys();
    FreeDead();
  }
}

}  // namespace vg
