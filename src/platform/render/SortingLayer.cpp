#include "platform/render/SortingLayer.h"

#include <vector>

#include "platform/core/StaticState.h"

namespace vg {
namespace {

struct SortingLayers {
  std::vector<std::string> names{"Default"};
};

std::vector<std::string>& Layers() { return StaticState<SortingLayers>("SortingLayer").names; }

int IndexOf(std::string_view name) {
  const std::vector<std::string>& layers = Layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int SortingLayer::NameToID(std::string_view name) {
  const int index = IndexOf(name);
  return index < 0 ? 0 : index;
}

std::string SortingLayer::IDToName(int id) {
  return IsValid(id) ? Layers()[static_cast<std::size_t>(id)] : "";
}

bool SortingLayer::IsValid(int id) { return id >= 0 && static_cast<std::size_t>(id) < Layers().size(); }

int SortingLayer::Add(std::string_view name) {
  const int index = IndexOf(name);
  if (index >= 0) return index;
  Layers().emplace_back(name);
  return static_cast<int>(Layers().size() - 1);
}

}  // namespace vg
