#include "support/EngineTest.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/input/InputModule.h"

namespace vg::test {
namespace {

std::filesystem::path MakeTempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vellumgate-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  return pattern;
}

}  // namespace

void EngineTest::SetUp() {
  m_dataDirectory = MakeTempDirectory();
  m_log = std::make_unique<LogCapture>();
  RegisterClasses();
  m_engine = std::make_unique<Engine>(EngineOptions{m_dataDirectory, kSeed, true});
  EngineStarted();
}

void EngineTest::TearDown() {
  m_engine.reset();
  m_log.reset();
  std::error_code ignored;
  std::filesystem::remove_all(m_dataDirectory, ignored);
}

void EngineTest::LoadScene(int buildIndex, std::function<void()> builder) {
  m_engine->RegisterSceneBuilder(buildIndex, std::move(builder));
  m_engine->LoadSceneNow(buildIndex);
}

void EngineTest::Restart() {
  m_engine->Quit();
  m_engine.reset();
  m_engine = std::make_unique<Engine>(EngineOptions{m_dataDirectory, kSeed, true});
  EngineStarted();
}

input::ScriptedInput& EngineTest::input() {
  auto* module = m_engine->FindModule<input::InputModule>();
  if (module == nullptr) throw std::logic_error("this engine runs without the input module");
  return module->scripted();
}

std::string EngineTest::Errors() const {
  std::string out;
  for (const std::string& line : m_log->Messages(LogLevel::Error)) out += line + "\n";
  return out;
}

}  // namespace vg::test
