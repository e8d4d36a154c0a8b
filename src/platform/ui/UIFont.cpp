#include "platform/ui/UIFont.h"

#include "platform/core/AssetKinds.h"
#include "platform/core/GameObject.h"

namespace vg::ui {

void RegisterUIAssetKinds(AssetKinds& kinds) {
  kinds.Register("UIFont", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"name", "size"}, error)) return {};
    const auto size = source.entry.find("size");
    if (size == source.entry.end() || !size->is_number_integer() || size->get<long long>() < 1 ||
        size->get<long long>() > 512) {
      error = "size must be a whole number of pixels, 1 to 512";
      return {};
    }
    const auto name = source.entry.find("name");
    if (name != source.entry.end() && !name->is_string()) {
      error = "name must be a string";
      return {};
    }
    Ref<UIFont> font = Object::New<UIFont>(size->get<int>());
    const std::string_view path = source.path;
    font->SetName(name != source.entry.end() ? name->get<std::string>()
                                             : std::string(path.substr(path.find_last_of('/') + 1)));
    return font;
  });
}

}  // namespace vg::ui
