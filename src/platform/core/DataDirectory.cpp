#include "platform/core/DataDirectory.h"

#include <cstdlib>

namespace vg {
namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve() {
  if (const char* dir = NonEmptyEnv("VELLUMGATE_DATA")) return dir;
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "vellumgate";
  if (const char* home = NonEmptyEnv("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "vellumgate";
  // No home at all (a bare service account): next to where the game runs.
  return std::filesystem::current_path() / "vellumgate-data";
}

}  // namespace vg
