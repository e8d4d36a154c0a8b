#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/DataDirectory.h"

namespace vg::test {
namespace {

// Sets the three variables for one case and puts the old values back after.
class Environment {
 public:
  Environment() {
    for (int i = 0; i < 3; ++i) {
      if (const char* value = std::getenv(kNames[i])) m_saved[i] = value;
    }
  }
  ~Environment() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], m_saved[i]);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  static constexpr const char* kNames[3] = {"VELLUMGATE_DATA", "XDG_DATA_HOME", "HOME"};

 private:
  std::optional<std::string> m_saved[3];
};

TEST(DataDirectoryTest, TheFirstVariableSetAndNotEmptyDecides) {
  const struct {
    std::optional<std::string> data, xdg, home;
    std::string expected;
  } cases[] = {
      {"/games/vg", "/xdg", "/home/ada", "/games/vg"},
      {"", "/xdg", "/home/ada", "/xdg/vellumgate"},
      {std::nullopt, "/xdg", "/home/ada", "/xdg/vellumgate"},
      {std::nullopt, "", "/home/ada", "/home/ada/.local/share/vellumgate"},
      {std::nullopt, std::nullopt, "/home/ada", "/home/ada/.local/share/vellumgate"},
  };
  const Environment restore;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Environment::Set("VELLUMGATE_DATA", c.data);
    Environment::Set("XDG_DATA_HOME", c.xdg);
    Environment::Set("HOME", c.home);
    EXPECT_EQ(DataDirectory::Resolve(), c.expected);
  }
}

}  // namespace
}  // namespace vg::test
