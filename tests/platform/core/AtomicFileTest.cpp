#include "platform/core/AtomicFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

class AtomicFileTest : public EngineTest {};

TEST_F(AtomicFileTest, ARewriteGetsExactlyThePermissionsAsked) {
  using std::filesystem::perms;
  struct Case {
    const char* name;
    perms asked;
  };
  const Case cases[] = {
      {.name = "owner only", .asked = perms::owner_read | perms::owner_write},
      {.name = "group may read", .asked = perms::owner_read | perms::owner_write | perms::group_read},
      // Beyond what the usual umask lets through.
      {.name = "everyone may write",
       .asked = perms::owner_read | perms::owner_write | perms::group_write | perms::others_write},
  };
  const std::filesystem::path file = dataDirectory() / "scene.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, "{}", error, c.asked)) << error;
    EXPECT_EQ(std::filesystem::status(file).permissions(), c.asked);
  }
  // Without a wish the file is made as before: readable by all, never writable by others.
  const mode_t umask = ::umask(022);
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(file, "{}", error)) << error;
  ::umask(umask);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

}  // namespace
}  // namespace vg::test
