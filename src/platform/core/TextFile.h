#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vg {

// The whole file as bytes; nothing when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace vg
