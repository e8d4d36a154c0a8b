#pragma once

#include <array>
#include <string_view>

#include "platform/ui/LanguagePreference.h"

// The preference keys of the game. The typed preference layer (SaveManager::SetPref and the getters)
// takes only the options below and the achievements; the others are read and written directly where
// they are used.
namespace vg::PreferenceKeys {

// The options, in the list's order.
inline constexpr std::string_view kHighDynamicRange = "HDR";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kEffectsVolume = "EffectsVolume";
inline constexpr std::string_view kAmbienceVolume = "AmbienceVolume";
inline constexpr std::string_view kSaveSlots = "SaveSlots";  // the number of save slots
inline constexpr std::string_view kResolutionWidth = "ResolutionWidth";
inline constexpr std::string_view kResolutionHeight = "ResolutionHeight";
inline constexpr std::string_view kBindings = "Bindings";  // the input kit's text of the key bindings
inline constexpr std::string_view kQuality = "Quality";
inline constexpr std::string_view kShadowResolution = "ShadowResolution";
inline constexpr std::string_view kAntiAliasing = "AntiAliasing";
inline constexpr std::string_view kVerticalSync = "VSync";
inline constexpr std::string_view kDetailExtras = "DetailExtras";
inline constexpr std::string_view kCursor = "Cursor";
inline constexpr std::string_view kFullScreen = "FullScreen";
// The interface kit's own key: the kit stores the language it selects there by itself.
inline constexpr std::string_view kLanguage = ui::kLanguagePreferenceKey;
inline constexpr std::string_view kCameraEffect = "CameraEffect";
inline constexpr std::string_view kReserved = "Reserved";  // listed; nothing uses it

// Not on the list.
inline constexpr std::string_view kRecordReset = "RecordReset";
inline constexpr std::string_view kImportDone = "PrefsImported";
// The format of the stored bindings text; bindings stored before it existed are dropped once.
inline constexpr std::string_view kBindingsFormatKey = "BindingsFormat";
// A stored bindings text that could not be read, kept for the player as it was.
inline constexpr std::string_view kBindingsDamaged = "BindingsDamaged";

// The type tags callers pass with a value.
inline constexpr std::string_view kTextTag = "string";
inline constexpr std::string_view kIntTag = "int";
inline constexpr std::string_view kFloatTag = "float";

inline constexpr std::array<std::string_view, 18> kOptions{
    kHighDynamicRange, kMusicVolume, kEffectsVolume, kAmbienceVolume,   kSaveSlots,    kResolutionWidth,
    kResolutionHeight, kBindings,    kQuality,       kShadowResolution, kAntiAliasing, kVerticalSync,
    kDetailExtras,     kCursor,      kFullScreen,    kLanguage,         kCameraEffect, kReserved};

}  // namespace vg::PreferenceKeys
