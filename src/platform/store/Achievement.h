#pragma once

#include <string>
#include <utility>

namespace vg::store {

// One of the game's achievements in the store, by its name.
class Achievement {
 public:
  explicit Achievement(std::string name) : m_name(std::move(name)) {}

  const std::string& name() const { return m_name; }
  // Unlocks it; with apply the store keeps it at once. False while the client does not run.
  bool Trigger(bool apply = true) const;
  bool State() const;

 private:
  std::string m_name;
};

}  // namespace vg::store
