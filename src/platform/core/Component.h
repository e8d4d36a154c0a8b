#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SendMessageOptions.h"
#include "platform/core/Value.h"

namespace vg {

class GameObject;
class Transform;

// A part of a game object. It lives as long as its object (or until destroyed on its own).
class Component : public Object {
 public:
  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  void SendMessage(std::string_view method, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessage(std::string_view method, SendMessageOptions options) const;

  // Lifecycle state, for the engine and tests.
  bool awakeCalled() const { return m_awake; }
  // Awake ran, the object is active in the hierarchy and the component is enabled.
  bool effectivelyEnabled() const { return m_effectivelyEnabled; }
  uint64_t creationOrder() const { return m_creationOrder; }

 protected:
  Component() = default;

  // What "enabled" means for this kind of component (always true for plain components).
  virtual bool enabledSelf() const { return true; }
  // The engine's lifecycle, called at the engine's rules' moments. Scripts map them onto their entry
  // points; platform components register and unregister themselves here.
  virtual void EngineAwake() {}
  virtual void EngineEnable() {}
  virtual void EngineDisable() {}
  virtual void EngineDestroy() {}
  // The object became inactive in the hierarchy (after EngineDisable): scripts end their routines.
  virtual void EngineDeactivated() {}
  // The component dies (awake or not): scripts end their routines and pending delayed calls.
  virtual void EngineRelease() {}

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Lifecycle;
  friend class ObjectCloner;
  GameObject* m_gameObject = nullptr;
  uint64_t m_creationOrder = 0;
  bool m_awake = false;
  bool m_effectivelyEnabled = false;
  bool m_destroying = false;
};

}  // namespace vg
