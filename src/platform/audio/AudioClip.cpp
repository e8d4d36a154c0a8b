#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/AssetKinds.h"
#include "platform/core/GameObject.h"

namespace vg {

Ref<AudioClip> AudioClip::Create(std::string name, float length) {
  Ref<AudioClip> clip = Object::New<AudioClip>(std::isfinite(length) && length > 0.0f ? length : 0.0f);
  clip->SetName(std::move(name));
  return clip;
}

void RegisterAudioAssetKinds(AssetKinds& kinds) {
  kinds.Register("AudioClip", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"name", "length"}, error)) return {};
    const auto length = source.entry.find("length");
    if (length == source.entry.end() || !length->is_number() || !(length->get<double>() >= 0.0) ||
        !std::isfinite(length->get<double>())) {
      error = "length must be a number of seconds, at least 0";
      return {};
    }
    const auto name = source.entry.find("name");
    if (name != source.entry.end() && !name->is_string()) {
      error = "name must be a string";
      return {};
    }
    Ref<AudioClip> clip = Object::New<AudioClip>(length->get<float>());
    if (name != source.entry.end()) clip->SetName(name->get<std::string>());
    return clip;
  });
}

}  // namespace vg
