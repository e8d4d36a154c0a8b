#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vg {

// The size limits of the readers of outside files, in bytes. Each is far above anything the game or
// its content writes, and low enough that a damaged or hostile file is refused before it fills the
// memory or stalls a frame.
namespace FileLimits {
inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;
inline constexpr std::size_t kSaveFile = 4 * kMiB;
inline constexpr std::size_t kPreferences = 4 * kMiB;
inline constexpr std::size_t kInputScript = 4 * kMiB;
inline constexpr std::size_t kSceneFile = 16 * kMiB;  // scenes and prefabs: parsed, the JSON takes ~16x
inline constexpr std::size_t kAssetTable = 16 * kMiB;
inline constexpr std::size_t kTextAsset = 16 * kMiB;  // the localization table among them
inline constexpr std::size_t kAnimatorController = 16 * kMiB;
inline constexpr std::size_t kBuildList = 1 * kMiB;
inline constexpr std::size_t kLayerNames = 1 * kMiB;
inline constexpr std::size_t kInputAxes = 1 * kMiB;
}  // namespace FileLimits

// The whole file as bytes, read with a bound: never more than `limit` bytes are taken in, so a device
// or an endless file fails as fast as an oversized one. Nothing, with the reason in `error` (without
// the file's name, which the caller puts first), when the file is missing, a folder, unreadable or
// larger than `limit`.
// `tooLarge`, when given, tells that refusal from the others.
std::optional<std::string> ReadFileBounded(const std::filesystem::path& file, std::size_t limit,
                                           std::string& error, bool* tooLarge = nullptr);

// ReadFileBounded for a reader whose error names the file first: "<file>: cannot be read: ...".
std::optional<std::string> ReadFileBoundedNamed(const std::filesystem::path& file, std::size_t limit,
                                                std::string& error);

// "larger than 4 MiB, the most it may hold", for a limit's errors.
std::string TooLargeText(std::size_t limit);

}  // namespace vg
