// Saving a record of 200 fields (SaveGame::Save: reflection, JSON, checksum, a new temporary file,
// flush, rename, folder flush) against the same file steps done directly on the same bytes: a new
// file, write, fdatasync, close, rename over the target, fsync of the folder. So the difference is our
// own work (encoding, checks), not the file system's. The target is at most 1.5 times the direct
// steps; SaveOverDirect runs both in turns and states both figures and their ratio. InPlaceWrite is
// the cheaper write that a save must not use (a crash half way would damage the only copy), for scale.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/Core.h"
#include "platform/saves/SaveFile.h"
#include "platform/saves/SaveGame.h"

namespace {

#define VG_TEN(type, p) \
  type p##0 {}, p##1 {}, p##2 {}, p##3 {}, p##4 {}, p##5 {}, p##6 {}, p##7 {}, p##8 {}, p##9 {};
#define VG_REFLECT_TEN(p)                                                                         \
  c.Field(#p "0", &Progress::p##0).Field(#p "1", &Progress::p##1).Field(#p "2", &Progress::p##2); \
  c.Field(#p "3", &Progress::p##3).Field(#p "4", &Progress::p##4).Field(#p "5", &Progress::p##5); \
  c.Field(#p "6", &Progress::p##6).Field(#p "7", &Progress::p##7).Field(#p "8", &Progress::p##8); \
  c.Field(#p "9", &Progress::p##9);

// Shaped like the game's progress record: mostly flags, then counters, a few floats and texts.
struct Progress {
  VG_TEN(int, countA)
  VG_TEN(int, countB) VG_TEN(int, countC) VG_TEN(int, countD) VG_TEN(int, countE) VG_TEN(float, value)
      VG_TEN(bool, flagA) VG_TEN(bool, flagB) VG_TEN(bool, flagC) VG_TEN(bool, flagD) VG_TEN(bool, flagE)
          VG_TEN(bool, flagF) VG_TEN(bool, flagG) VG_TEN(bool, flagH) VG_TEN(bool, flagI) VG_TEN(bool, flagJ)
              VG_TEN(bool, flagK) VG_TEN(bool, flagL) VG_TEN(bool, flagM) VG_TEN(std::string, label)

                  static void Reflect(vg::ClassBuilder<Progress>& c) {
    VG_REFLECT_TEN(countA)
    VG_REFLECT_TEN(countB) VG_REFLECT_TEN(countC) VG_REFLECT_TEN(countD) VG_REFLECT_TEN(countE)
        VG_REFLECT_TEN(value) VG_REFLECT_TEN(flagA) VG_REFLECT_TEN(flagB) VG_REFLECT_TEN(flagC)
            VG_REFLECT_TEN(flagD) VG_REFLECT_TEN(flagE) VG_REFLECT_TEN(flagF) VG_REFLECT_TEN(flagG)
                VG_REFLECT_TEN(flagH) VG_REFLECT_TEN(flagI) VG_REFLECT_TEN(flagJ) VG_REFLECT_TEN(flagK)
                    VG_REFLECT_TEN(flagL) VG_REFLECT_TEN(flagM) VG_REFLECT_TEN(label)
  }
};

Progress Sample() {
  Progress p;
  p.countA3 = 27, p.countE9 = -4, p.value0 = 100.0f, p.value7 = 0.1f, p.flagC5 = true, p.flagM9 = true;
  p.label0 = "2024-05-01 18:30";
  return p;
}

// An engine on a fresh data directory for the duration of one benchmark.
class BenchEngine {
 public:
  BenchEngine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellumgate-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    m_directory = pattern;
    m_engine = std::make_unique<vg::Engine>(vg::EngineOptions{m_directory, 0, false});
  }
  ~BenchEngine() {
    m_engine.reset();
    std::filesystem::remove_all(m_directory);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;
  const std::filesystem::path& directory() const { return m_directory; }

 private:
  std::filesystem::path m_directory;
  std::unique_ptr<vg::Engine> m_engine;
};

void WriteAndSync(int fd, const std::string& bytes) {
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::fdatasync(fd) != 0 || ::close(fd) != 0) {
    std::abort();
  }
}

// The save's own file steps, without anything of ours around them.
void WriteDirect(const std::filesystem::path& path, const std::string& bytes) {
  const std::string temporary = path.string() + ".tmp";
  WriteAndSync(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644), bytes);
  if (::rename(temporary.c_str(), path.c_str()) != 0) std::abort();
  const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) std::abort();
}

void WriteInPlace(const std::filesystem::path& path, const std::string& bytes) {
  WriteAndSync(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), bytes);
}

void SaveGameSave(benchmark::State& state) {
  BenchEngine engine;
  const Progress record = Sample();
  for (auto _ : state) {
    if (!vg::saves::SaveGame::Save("bench", record)) std::abort();
  }
}
BENCHMARK(SaveGameSave)->Unit(benchmark::kMicrosecond);

template <void (*Write)(const std::filesystem::path&, const std::string&)>
void DirectSteps(benchmark::State& state) {
  BenchEngine engine;
  const Progress record = Sample();
  const std::string bytes = vg::saves::SaveFile::Encode(vg::Registry::ClassOf<Progress>(), &record);
  const std::filesystem::path path = engine.directory() / "direct.save";
  for (auto _ : state) Write(path, bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DirectSteps<WriteDirect>)->Name("DirectNewFileFlushRename")->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectSteps<WriteInPlace>)->Name("InPlaceWrite")->Unit(benchmark::kMicrosecond);

// Both in turns, so a change in the disk's speed during the run weighs on both alike.
void SaveOverDirect(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchEngine engine;
  const Progress record = Sample();
  const std::string bytes = vg::saves::SaveFile::Encode(vg::Registry::ClassOf<Progress>(), &record);
  const std::filesystem::path path = engine.directory() / "direct.save";
  Clock::duration saving{};
  Clock::duration direct{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!vg::saves::SaveGame::Save("bench", record)) std::abort();
    const auto t1 = Clock::now();
    WriteDirect(path, bytes);
    saving += t1 - t0;
    direct += Clock::now() - t1;
  }
  const auto micros = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["save_us"] = micros(saving);
  state.counters["direct_us"] = micros(direct);
  state.counters["ratio"] = micros(saving) / micros(direct);
}
BENCHMARK(SaveOverDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
