#include "platform/core/SceneDocument.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/GameObject.h"

namespace vg {

struct SceneDocument::Data {
  std::string fileName;
};

std::optional<SceneDocument> SceneDocument::ReadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot be read", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

std::optional<SceneDocument> SceneDocument::Parse(std::string_view, std::string_view fileName,
                                                  std::string& error) {
  error = fmt::format("{}: scene files cannot be read yet", fileName);
  return std::nullopt;
}

std::vector<Ref<GameObject>> SceneDocument::Instantiate() const { return {}; }
std::string SceneDocument::Write() const { return "{\"objects\": []}"; }
SceneDocument SceneDocument::Capture(const std::vector<Ref<GameObject>>&) {
  return SceneDocument(std::make_shared<Data>());
}
const std::string& SceneDocument::fileName() const { return m_data->fileName; }
std::size_t SceneDocument::objectCount() const { return 0; }

}  // namespace vg
