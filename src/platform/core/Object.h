#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace vg {

struct ClassInfo;
class Transform;
struct Vector3;
struct Quaternion;

// The engine's hide-flag bits for Object::hideFlags.
struct HideFlags {
  static constexpr int None = 0;
  static constexpr int HideInHierarchy = 1;
  static constexpr int HideInInspector = 2;
  static constexpr int DontSaveInEditor = 4;
  static constexpr int NotEditable = 8;
  static constexpr int DontSaveInBuild = 16;
  static constexpr int DontUnloadUnusedAsset = 32;
  static constexpr int DontSave = 52;
  static constexpr int HideAndDontSave = 61;
};

// The base of every engine object: game objects, components and assets. Objects live in the slot table;
// the engine frees a dead object's memory at the end of the frame, so code that destroys its own object
// keeps a valid `this` until it returns.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return m_name; }
  virtual void SetName(std::string name) { m_name = std::move(name); }
  int GetInstanceID() const { return m_instanceId; }
  bool alive() const noexcept { return ObjectTable::Resolve(m_slot, m_generation) == this; }
  const ClassInfo* classInfo() const { return m_class; }
  // The registered class name ("Object" for unregistered types).
  std::string_view typeName() const;

  // Editor visibility bits (HideFlags), stored only: nothing in the headless engine shows objects.
  int hideFlags() const { return m_hideFlags; }
  void SetHideFlags(int flags) { m_hideFlags = flags; }

  uint32_t slotIndex() const { return m_slot; }
  uint32_t slotGeneration() const { return m_generation; }

  // Marks the object: it stays alive, and every Ref to it valid, until the end of the frame, when it gets
  // OnDisable and OnDestroy and dies. With a delay, counts scaled time.
  static void Destroy(const Ref<Object>& object, float delay = 0.0f);
  // Dead at once (OnDisable, OnDestroy) and out of the hierarchy; memory freed at the end of the frame.
  static void DestroyImmediate(const Ref<Object>& object);
  // Destroy was called on it and the end of the frame has not come yet.
  bool destroyPending() const { return m_destroyPending; }
  // Keeps a root object (or a component's root object), or a run-time asset, across single scene loads.
  static void DontDestroyOnLoad(const Ref<Object>& object);

  // Copies an object tree with every component's reflected fields; references inside the copied tree
  // point into the copy. Works on game objects, components (returns the copy's component) and assets.
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original);
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation);
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent,
                            bool instantiateInWorldSpace = false);
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                            const Ref<Transform>& parent);

  // Creates a run-time asset (material, texture, mesh...). It goes with the current scene unless it is
  // destroyed before or kept with DontDestroyOnLoad.
  template <class T, class... Args>
  static Ref<T> New(Args&&... args);

  // Components on active objects, in creation order.
  template <class T>
  static Ref<T> FindObjectOfType();
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType();

 protected:
  Object();
  // Assets override this to be instantiable: a new object with the same content.
  virtual Object* CloneAsset() const { return nullptr; }
  // Called once when the object dies, before it is marked dead.
  virtual void OnObjectDestroyed() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Lifecycle;
  friend class ObjectCloner;
  static Object* InstantiateImpl(Object& original, const Vector3* position, const Quaternion* rotation,
                                 Transform* parent, bool worldSpace);
  void SetClass(const ClassInfo* info) { m_class = info; }

  uint32_t m_slot = 0;
  uint32_t m_generation = 0;
  int m_instanceId = 0;
  const ClassInfo* m_class = nullptr;
  bool m_destroyPending = false;
  int m_hideFlags = 0;
  std::string m_name;
};

}  // namespace vg
