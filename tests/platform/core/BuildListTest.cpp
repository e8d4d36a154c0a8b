#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/BuildList.h"

namespace vg {
namespace {

using ::testing::HasSubstr;

std::optional<BuildList> Parse(std::string_view text, std::string& error) {
  return BuildList::Parse(text, "build.json", "/content", error);
}

TEST(BuildListTest, ReadsEveryEntryInBuildIndexOrderAndTheStartScene) {
  std::string error;
  const std::optional<BuildList> list = Parse(R"({
    "startScene": "Title",
    "scenes": [
      {"buildIndex": 17, "name": "Loading", "file": "scenes/loading.json"},
      {"buildIndex": 0, "name": "Title", "file": "scenes/title.json"},
      {"buildIndex": 25, "name": "Credits", "file": "credits.json"}
    ]})",
                                              error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->scenes().size(), 3u);
  EXPECT_EQ(list->scenes()[0].buildIndex, 0);
  EXPECT_EQ(list->scenes()[1].name, "Loading");
  EXPECT_EQ(list->scenes()[1].file, std::filesystem::path("/content/scenes/loading.json"));
  EXPECT_EQ(list->startScene(), 0);
  ASSERT_NE(list->Find(25), nullptr);
  EXPECT_EQ(list->Find(25)->name, "Credits");
  EXPECT_EQ(list->Find(3), nullptr);
}

struct BadList {
  const char* text;
  const char* error;
};

class BuildListErrorTest : public ::testing::TestWithParam<BadList> {};

TEST_P(BuildListErrorTest, IsRejectedWithWhatIsWrong) {
  std::string error;
  EXPECT_FALSE(Parse(GetParam().text, error));
  EXPECT_THAT(error, HasSubstr("build.json: "));
  EXPECT_THAT(error, HasSubstr(GetParam().error));
}

#define SCENE(index, name, file) \
  R"({"buildIndex": )" #index R"(, "name": ")" name R"(", "file": ")" file R"("})"

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildListErrorTest,
    ::testing::Values(
        BadList{"", "not valid JSON"}, BadList{R"({"scenes": [)", "not valid JSON (parse error at line 1"},
        BadList{"[]", "must be an object"}, BadList{"53e534", "not valid JSON (number overflow"},
        BadList{R"({"startScene": "A", "scenes": []})", "at least one scene"},
        BadList{R"({"startScene": "A", "scenes": {}})", "needs a \"scenes\" list"},
        BadList{R"({"startScene": "A", "scene": [)" SCENE(0, "A", "a.json") "]}", "unknown key \"scene\""},
        BadList{R"({"startScene": "A", "scenes": [7]})", "scene 1: not an object"},
        BadList{R"({"startScene": "A", "scenes": [{"name": "A", "file": "a.json"}]})",
                "scene 1: needs a whole-number \"buildIndex\""},
        BadList{R"({"startScene": "A", "scenes": [{"buildIndex": 1.5, "name": "A", "file": "a.json"}]})",
                "needs a whole-number \"buildIndex\""},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(26, "A", "a.json") "]}",
                "buildIndex 26 is outside 0-25"},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(-1, "A", "a.json") "]}",
                "buildIndex -1 is outside 0-25"},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(0, "", "a.json") "]}", "needs a \"name\" text"},
        BadList{R"({"startScene": "A", "scenes": [{"buildIndex": 0, "name": "A"}]})",
                "needs a \"file\" text"},
        BadList{R"({"startScene": "A", "scenes": [{"buildIndex": 0, "name": "A", "file": "a", "level": 2}]})",
                "scene 1: unknown key \"level\""},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(0, "A", "a.json") "," SCENE(0, "B", "b.json") "]}",
                "scene 2: buildIndex 0 is listed twice"},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(0, "A", "a.json") "," SCENE(1, "A", "b.json") "]}",
                "scene 2: the name \"A\" is listed twice"},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(0, "A", "../outside.json") "]}",
                "must be a relative path inside the content folder"},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(0, "A", "scenes/../../x.json") "]}",
                "inside the content folder"},
        BadList{R"({"startScene": "A", "scenes": [)" SCENE(0, "A", "/etc/passwd") "]}",
                "inside the content folder"},
        BadList{R"({"scenes": [)" SCENE(0, "A", "a.json") "]}", "needs a \"startScene\""},
        BadList{R"({"startScene": 0, "scenes": [)" SCENE(0, "A", "a.json") "]}", "needs a \"startScene\""},
        BadList{R"({"startScene": "Hub", "scenes": [)" SCENE(0, "A", "a.json") "]}",
                "startScene \"Hub\" is not one of the scenes"}));

#undef SCENE

TEST(BuildListTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(BuildList::ReadFile("/nonexistent/build.json", error));
  EXPECT_EQ(error, "/nonexistent/build.json: cannot be read: there is no such file");
}

}  // namespace
}  // namespace vg
