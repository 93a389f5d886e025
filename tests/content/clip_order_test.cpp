// Clips that name their place in the clip list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/loader.h"
#include "runtime/registry.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// Writes a one-screen folder with the given clips and loads it. The folder is named by process and
// case and is emptied first, so an earlier run leaves nothing behind.
LoadResult load_clips(const std::string& name, const std::string& clips) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("ts_clip_order_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "content.json") << R"({"files": ["a.json"]})";
  std::ofstream(dir / "a.json") << R"({"screens": [{"name": "rm_one"}], "clips": [)" + clips + "]}";
  static Registry registry;
  return load_content(dir, registry);
}

// A negative index means the key is left out, so the case with a written -1 below spells out its
// JSON by hand.
std::string clip(const std::string& name, int index = -1) {
  std::string c = R"({"name": ")" + name + R"(", "words": "w")";
  if (index >= 0) c += R"(, "index": )" + std::to_string(index);
  return c + "}";
}

TEST(ClipOrder, AnIndexedClipTakesItsPlaceAndTheRestFillAround) {
  auto r = load_clips("placed", clip("snd_a") + "," + clip("snd_praise", 1) + "," + clip("snd_b") +
                                    "," + clip("snd_c"));
  // The message is built only when the check fails, so an empty error list is not read.
  ASSERT_TRUE(r.content) << r.errors.front();
  std::vector<std::string> names;
  for (const auto& c : r.content->clips) names.push_back(c.name);
  // The clips without an index keep their file order in the places left: 0, 2 and 3.
  EXPECT_EQ(names, (std::vector<std::string>{"snd_a", "snd_praise", "snd_b", "snd_c"}));
  EXPECT_EQ(r.content->clip_id("snd_praise"), 1);
}

TEST(ClipOrder, AnIndexPastTheListTakenTwiceOrLeavingAHoleIsRefused) {
  struct Case {
    const char* name;
    std::string clips;
    const char* fault;
  };
  // In each case the second clip is at fault, hence the one pointer checked below. With two clips
  // the last place is 1, so 2 is past the end. In "hole" snd_c has no index, and the gap between
  // the pins 0 and 2 is still refused.
  const Case cases[] = {
      {"past", clip("snd_a") + "," + clip("snd_b", 2), "index 2 but the clip list holds only 2 clips"},
      {"twice", clip("snd_a", 0) + "," + clip("snd_b", 0), "index 0 already taken by \"snd_a\""},
      {"hole", clip("snd_a", 0) + "," + clip("snd_b", 2) + "," + clip("snd_c"),
       "index 2 leaves a hole: no clip is pinned at 1"},
      {"negative", clip("snd_a") + R"(,{"name": "snd_b", "words": "w", "index": -1})", "out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = load_clips(c.name, c.clips);
    EXPECT_FALSE(r.content);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("/clips/1/index: "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.fault), std::string::npos) << r.errors[0];
  }
}

}  // namespace
}  // namespace ts
