// libFuzzer target: the scene and prefab reader. Whatever reads must build, write and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AssetTable.h"
#include "platform/core/Core.h"
#include "platform/core/SceneDocument.h"

namespace {

struct Crate {
  int size = 0;
  float weight = 0.0f;
  static void Reflect(vg::ClassBuilder<Crate>& c) {
    c.Field("size", &Crate::size);
    c.Field("weight", &Crate::weight);
  }
};

class Spinner : public vg::MonoBehaviour {
 public:
  static void Reflect(vg::ClassBuilder<Spinner>& c) {
    c.Field("speed", &Spinner::speed);
    c.Field("axis", &Spinner::axis);
    c.Field("label", &Spinner::label);
    c.Field("crates", &Spinner::crates);
    c.Field("curve", &Spinner::curve);
    c.Field("gradient", &Spinner::gradient);
  }
  float speed = 0.0f;
  vg::Vector3 axis;
  std::string label;
  std::vector<Crate> crates;
  vg::AnimationCurve curve;
  vg::Gradient gradient;
};

class Linker : public vg::MonoBehaviour {
 public:
  static void Reflect(vg::ClassBuilder<Linker>& c) {
    c.Field("target", &Linker::target);
    c.Field("spinner", &Linker::spinner);
    c.Field("anchors", &Linker::anchors);
    c.Field("prefab", &Linker::prefab);
  }
  vg::Ref<vg::GameObject> target;
  vg::Ref<Spinner> spinner;
  std::vector<vg::Ref<vg::Transform>> anchors;
  vg::Ref<vg::GameObject> prefab;
};

// Made once and never destroyed: the object table's own statics may be gone by the time exit handlers run.
vg::Engine& TheEngine() {
  static vg::Engine* engine = [] {
    vg::Debug::SetPrintToStderr(false);
    vg::Registry::Instance().Register<Spinner>("Spinner");
    vg::Registry::Instance().Register<Linker>("Linker");
    // An empty content directory: asset references only find what is not there.
    const auto content = std::filesystem::temp_directory_path() / "vellumgate-fuzz-content";
    std::filesystem::create_directories(content);
    auto* made = new vg::Engine(vg::EngineOptions{content, 1, true});
    vg::AssetTable::SetContentDirectory(content);
    return made;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vg::Engine& engine = TheEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<vg::SceneDocument> document = vg::SceneDocument::Parse(text, "fuzz.scene", error);
  if (!document) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();  // one line, always
    return 0;
  }
  const std::string written = document->Write();
  std::optional<vg::SceneDocument> again = vg::SceneDocument::Parse(written, "written.scene", error);
  if (!again || again->Write() != written) {
    std::fprintf(stderr, "a written document does not read back: %s\n", error.c_str());
    std::abort();
  }
  std::vector<vg::Ref<vg::GameObject>> roots = document->Instantiate();
  const std::string captured = vg::SceneDocument::Capture(roots).Write();
  if (!vg::SceneDocument::Parse(captured, "captured.scene", error)) std::abort();
  for (const vg::Ref<vg::GameObject>& root : roots) vg::Object::DestroyImmediate(root);
  engine.Frame(0.02f);  // frees the dead objects
  return 0;
}
