#include "platform/core/Registry.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

ClassInfo* Registry::Lookup(std::type_index type) const {
  auto found = m_byType.find(type);
  return found == m_byType.end() ? nullptr : found->second;
}

ClassInfo& Registry::Add(std::type_index type, std::string name) {
  auto info = std::make_unique<ClassInfo>();
  info->type = type;
  info->name = std::move(name);
  ClassInfo& added = *info;
  m_classes.push_back(std::move(info));
  m_byType[type] = &added;
  m_byName.emplace(added.name, &added);  // a later class of the same short name needs Register
  return added;
}

void Registry::Rename(ClassInfo& info, std::string_view name) {
  if (info.name == name) {
    m_byName[info.name] = &info;
    return;
  }
  if (auto other = m_byName.find(std::string(name)); other != m_byName.end() && other->second != &info) {
    Debug::LogError(fmt::format("Two classes are registered under the name '{}'", name));
    return;
  }
  if (auto old = m_byName.find(info.name); old != m_byName.end() && old->second == &info) m_byName.erase(old);
  info.name = std::string(name);
  m_byName[info.name] = &info;
}

const ClassInfo* Registry::Find(std::string_view name) const {
  auto found = m_byName.find(std::string(name));
  return found == m_byName.end() ? nullptr : found->second;
}

const ClassInfo* Registry::Find(std::type_index type) const { return Lookup(type); }

void Registry::AddStaticReset(std::string key, std::function<void()> reset) {
  for (auto& [existing, function] : m_resets) {
    if (existing == key) {
      function = std::move(reset);
      return;
    }
  }
  m_resets.emplace_back(std::move(key), std::move(reset));
}

void Registry::RunStaticResets() const {
  for (const auto& info : m_classes) {
    if (info->staticReset) info->staticReset();
  }
  for (const auto& [key, reset] : m_resets) reset();
}

}  // namespace vg
