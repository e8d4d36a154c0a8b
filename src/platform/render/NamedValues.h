#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vg {

// Values kept by property name. Lookups and updates of a known name allocate nothing, so that per-frame
// writes stay allocation-free.
template <class V>
using NamedValues = std::map<std::string, V, std::less<>>;

template <class V>
V LookupNamed(const NamedValues<V>& map, std::string_view name, V fallback) {
  const auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}

template <class V>
void StoreNamed(NamedValues<V>& map, std::string_view name, const V& value) {
  const auto found = map.find(name);
  if (found != map.end()) {
    found->second = value;
  } else {
    map.emplace(std::string(name), value);
  }
}

}  // namespace vg
