#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ClassInfo.h"

namespace vg {

template <class T>
class ClassBuilder;

// Every reflected class of the process: components and plain records. Each subsystem lists its classes
// in one Register<Folder>Components(Registry&); nothing registers itself from a static initializer.
class Registry {
 public:
  static Registry& Instance();

  // Names the class and gives it its execution order (lower runs first; ties in creation order).
  // Registering again changes nothing but the name and order.
  template <class T>
  ClassBuilder<T> Register(std::string_view name, int executionOrder = 0);

  // The class's information, described on first use from its Reflect.
  template <class T>
  static const ClassInfo& ClassOf();

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(std::type_index type) const;
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return m_classes; }

  // Static state (instance fields, static records and tables) registers a reset; a new Engine runs
  // them all, so a test can quit and start the game again in one process. Classes give theirs with
  // ClassBuilder::StaticReset; other static state here, under a key (registering a key again replaces).
  void AddStaticReset(std::string key, std::function<void()> reset);
  void RunStaticResets() const;

 private:
  template <class T>
  ClassInfo& Ensure();
  ClassInfo* Lookup(std::type_index type) const;
  ClassInfo& Add(std::type_index type, std::string name);
  void Rename(ClassInfo& info, std::string_view name);

  std::vector<std::unique_ptr<ClassInfo>> m_classes;
  std::unordered_map<std::type_index, ClassInfo*> m_byType;
  std::unordered_map<std::string, ClassInfo*> m_byName;
  std::vector<std::pair<std::string, std::function<void()>>> m_resets;
};

// The short C++ name of a type ("Checkpoint" for vg::Checkpoint).
std::string ShortTypeName(const std::type_info& type);

}  // namespace vg
