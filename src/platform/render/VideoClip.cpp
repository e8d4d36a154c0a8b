#include "platform/render/VideoClip.h"

#include <cmath>

#include "platform/core/AssetKinds.h"
#include "platform/core/GameObject.h"

namespace vg {

void RegisterVideoClipAssetKind(AssetKinds& kinds) {
  kinds.Register("VideoClip", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"length", "frameRate"}, error)) return {};
    const auto length = source.entry.find("length");
    if (length == source.entry.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
        length->get<double>() < 0.0) {
      error = "length must be a number of seconds, 0 or more";
      return {};
    }
    double frameRate = 30.0;
    if (const auto rate = source.entry.find("frameRate"); rate != source.entry.end()) {
      if (!rate->is_number() || !(rate->get<double>() > 0.0) || !std::isfinite(rate->get<double>())) {
        error = "frameRate must be a positive number";
        return {};
      }
      frameRate = rate->get<double>();
    }
    return Object::New<VideoClip>(length->get<double>(), frameRate);
  });
}

}  // namespace vg
