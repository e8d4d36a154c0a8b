#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg::app {

// A scene file written back in the bundled layout (`{"objects": [`, one object per line, `]}`): the
// lines of objects not marked changed keep their bytes when `text` has that layout; otherwise every
// object is written in it. `before` is `text` parsed, `after` the same document with the new values.
std::string RewrittenSceneFile(const std::string& text, const nlohmann::ordered_json& before,
                               const nlohmann::ordered_json& after, const std::vector<bool>& changed);

}  // namespace vg::app
