#pragma once

#include "platform/core/Component.h"

namespace vg {

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

 protected:
  bool enabledSelf() const override { return m_enabled; }

 private:
  friend class ObjectCloner;
  bool m_enabled = true;
};

}  // namespace vg
