// Texture pixel traffic: whole-texture writes and reads through the format codecs (against a plain copy of
// the same bytes), a block read, and PNG encoding.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Core.h"
#include "platform/render/Texture2D.h"

namespace {

using vg::Color;
using vg::Color32;
using vg::Texture2D;
using vg::TextureFormat;

// One engine for the whole program (textures are engine objects), on a data directory removed at exit.
class ProgramEngine {
 public:
  ProgramEngine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellumgate-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    m_directory = pattern;
    m_engine = std::make_unique<vg::Engine>(vg::EngineOptions{m_directory, 0, false});
  }
  ~ProgramEngine() {
    m_engine.reset();
    std::filesystem::remove_all(m_directory);
  }
  ProgramEngine(const ProgramEngine&) = delete;
  ProgramEngine& operator=(const ProgramEngine&) = delete;

 private:
  std::filesystem::path m_directory;
  std::unique_ptr<vg::Engine> m_engine;
};

void BenchEngine() { static ProgramEngine engine; }

vg::Ref<Texture2D> MakeTexture(int size, TextureFormat format) {
  BenchEngine();
  return vg::Object::New<Texture2D>(size, size, format, false);
}

void BM_PlainCopy32(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0) * state.range(0));
  std::vector<Color32> from(n, Color32(10, 20, 30, 40)), to(n);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), n * sizeof(Color32));
    benchmark::DoNotOptimize(to.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_PlainCopy32)->Arg(256)->Arg(1024);

void BM_SetGetPixels32(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  vg::Ref<Texture2D> texture = MakeTexture(size, TextureFormat::RGBA32);
  const auto n = static_cast<std::size_t>(size * size);
  std::vector<Color32> pixels(n, Color32(10, 20, 30, 40)), back(n);
  for (auto _ : state) {
    texture->SetPixels32(pixels);
    texture->GetPixels32(back);
    benchmark::DoNotOptimize(back.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_SetGetPixels32)->Arg(256)->Arg(1024);

void BM_SetGetPixelsFloat(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const auto format = static_cast<TextureFormat>(state.range(1));
  vg::Ref<Texture2D> texture = MakeTexture(size, format);
  const auto n = static_cast<std::size_t>(size * size);
  std::vector<Color> pixels(n, Color(0.2f, 0.4f, 0.6f, 0.8f)), back(n);
  for (auto _ : state) {
    texture->SetPixels(pixels);
    texture->GetPixels(0, 0, size, size, back);
    benchmark::DoNotOptimize(back.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_SetGetPixelsFloat)
    ->Args({256, static_cast<int>(TextureFormat::RGBA32)})
    ->Args({256, static_cast<int>(TextureFormat::RGBAHalf)})
    ->Args({256, static_cast<int>(TextureFormat::RGBAFloat)});

// A glyph-sized block read that returns a new array, as text drawing does per character.
void BM_GetPixelsBlock(benchmark::State& state) {
  vg::Ref<Texture2D> texture = MakeTexture(256, TextureFormat::Alpha8);
  for (auto _ : state) benchmark::DoNotOptimize(texture->GetPixels(40, 40, 20, 32).data());
}
BENCHMARK(BM_GetPixelsBlock);

void BM_EncodeToPNG(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  vg::Ref<Texture2D> texture = MakeTexture(size, TextureFormat::RGBA32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, 0.5f, 1.0f));
  }
  for (auto _ : state) benchmark::DoNotOptimize(texture->EncodeToPNG().data());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size * size * 4);
}
BENCHMARK(BM_EncodeToPNG)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A screenshot of a full-HD frame that nothing drew into.
void BM_EncodeBlackFrame(benchmark::State& state) {
  vg::Ref<Texture2D> texture = MakeTexture(1, TextureFormat::RGB24);
  texture->Resize(1920, 1080);
  for (auto _ : state) benchmark::DoNotOptimize(texture->EncodeToPNG().data());
}
BENCHMARK(BM_EncodeBlackFrame)->Unit(benchmark::kMillisecond);

}  // namespace
