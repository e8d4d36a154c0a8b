#include "platform/render/ScreenCapture.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/core/StaticState.h"

namespace vg {
namespace {

struct CaptureState {
  Ref<Texture2D> frame;
  std::vector<std::filesystem::path> captures;
};

CaptureState& State() { return StaticState<CaptureState>("ScreenCapture"); }

// A plain file name only: the name comes from outside and must not pick the folder.
bool PlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
  });
}

}  // namespace

Ref<Texture2D> ScreenCapture::frameBuffer() {
  CaptureState& state = State();
  if (!state.frame) {
    state.frame = Object::New<Texture2D>(Screen::width(), Screen::height(), TextureFormat::RGB24, false);
    state.frame->SetName("Frame buffer");
    Object::DontDestroyOnLoad(state.frame);
  } else if (state.frame->width() != Screen::width() || state.frame->height() != Screen::height()) {
    state.frame->Resize(Screen::width(), Screen::height());
  }
  return state.frame;
}

void ScreenCapture::ClearFrameBuffer() {
  Ref<Texture2D> frame = frameBuffer();
  frame->Resize(frame->width(), frame->height());
}

bool ScreenCapture::CaptureScreenshot(std::string_view filename, int superSize) {
  (void)superSize;
  if (!PlainFileName(filename)) {
    std::string shown(filename.substr(0, 255));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    Debug::LogWarning(
        fmt::format("ScreenCapture: '{}' is not a plain file name; no screenshot written", shown));
    return false;
  }
  const std::vector<uint8_t> png = frameBuffer()->EncodeToPNG();
  const std::filesystem::path path = Engine::current().dataDirectory() / kFolder / std::string(filename);
  std::string error;
  if (png.empty() ||
      !AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                         error)) {
    Debug::LogError(fmt::format("ScreenCapture: could not write '{}': {}", path.string(),
                                png.empty() ? "the frame buffer is empty" : error));
    return false;
  }
  State().captures.push_back(path);
  return true;
}

Ref<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() { return Object::Instantiate(frameBuffer()); }

const std::vector<std::filesystem::path>& ScreenCapture::captures() { return State().captures; }

}  // namespace vg
