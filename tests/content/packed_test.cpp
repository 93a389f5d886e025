// The packed content the build writes: it reads back to the content the JSON
// gives, and a damaged or foreign pack is refused with one clear line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/register_all.h"
#include "content/packed.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

namespace fs = std::filesystem;

// The tables are compared inside EXPECT_TRUE, so a mismatch is reported as one false expression
// instead of a printout of both tables. EXPECT rather than ASSERT lets one run show each part that
// differs.
void expect_same(const Content& a, const Content& b) {
  EXPECT_EQ(a.dir, b.dir);
  EXPECT_TRUE(a.screens == b.screens);
  EXPECT_TRUE(a.pictures == b.pictures);
  EXPECT_TRUE(a.clips == b.clips);
  EXPECT_EQ(a.kind_picture, b.kind_picture);
  EXPECT_EQ(a.screen_ids, b.screen_ids);
  EXPECT_EQ(a.picture_ids, b.picture_ids);
  EXPECT_EQ(a.clip_ids, b.clip_ids);
}

// The process id keeps test runs going on at the same time out of each other's files. Within one
// run the name alone tells files apart, so each use needs its own.
fs::path temp_file(const std::string& name) {
  return fs::path(::testing::TempDir()) / ("ts_pack_" + std::to_string(::getpid()) + "_" + name);
}

// Binary mode keeps the bytes exactly as packed, with no newline translation. The unnamed stream
// is closed at the end of the statement, so the file is complete before a caller loads it.
void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the pack found at TS_CONTENT_PACK, not one packed here, with a registry filled by the same
// register_all that a program uses.
TEST(PackedContent, TheBuildsPackReadsBackToTheJsonContent) {
  Registry registry;
  register_all(registry);
  LoadResult packed = load_packed_content(TS_CONTENT_PACK, registry);
  ASSERT_TRUE(packed.content) << (packed.errors.empty() ? "" : packed.errors[0]);
  expect_same(*packed.content, real().content);
}

TEST(PackedContent, KindsAreMatchedByNameNotByTheirOrder) {
  // Packed by a program that registered its kinds in the reverse order.
  Registry reversed;
  {
    Registry all;
    register_all(all);
    std::vector<std::string> names;
    for (KindId k = 0; k < all.size(); ++k) names.push_back(all.name(k));
    std::reverse(names.begin(), names.end());
    for (const auto& n : names) reversed.add_plain(n);
  }
  const Content& json = real().content;
  // A copy, because the untouched JSON content is the expected result at the end. Its kind ids are
  // translated by name from one registry to the other.
  Content mapped = json;
  for (Screen& s : mapped.screens)
    for (Placement& p : s.instances) p.kind = reversed.find(real().registry.name(p.kind));
  // The table is indexed by kind id, so its entries have to move along with the ids. Copying it
  // unchanged would pair kinds with the wrong pictures.
  mapped.kind_picture.assign(reversed.size(), kNone);
  for (KindId k = 0; k < real().registry.size(); ++k)
    mapped.kind_picture[reversed.find(real().registry.name(k))] = json.kind_picture[k];
  const fs::path file = temp_file("reversed");
  write(file, pack_content(mapped, reversed));

  Registry registry;
  register_all(registry);
  LoadResult back = load_packed_content(file, registry);
  // Removed before the assertion, since a failing ASSERT_TRUE returns at once and would leave the
  // file behind.
  fs::remove(file);
  ASSERT_TRUE(back.content) << (back.errors.empty() ? "" : back.errors[0]);
  expect_same(*back.content, json);
}

TEST(PackedContent, ADamagedOrForeignPackIsRefusedWithOneLine) {
  const std::string good = pack_content(real().content, real().registry);
  std::string flipped = good;
  // Changes a single bit and leaves the length alone, so a check of the size cannot catch this
  // case.
  flipped[flipped.size() / 2] ^= 0x20;
  Registry more;
  register_all(more);
  more.add_plain("obj_not_in_this_program");
  Content with_extra = real().content;
  // One more slot for the extra kind, so that the table still has an entry for each kind in the
  // larger registry.
  with_extra.kind_picture.push_back(kNone);
  const struct {
    const char* name;
    std::string bytes;  // empty: no file at all
    const char* says;
  } cases[] = {
      {"missing", "", "cannot read"},
      {"not_a_pack", "{\"screens\": []}", "not packed content"},
      {"truncated", good.substr(0, good.size() - 100), "damaged"},
      {"header_only", good.substr(0, 10), "damaged"},
      {"flipped", flipped, "damaged"},
      {"foreign_kind", pack_content(with_extra, more), "unknown kind \"obj_not_in_this_program\""},
  };
  for (const auto& c : cases) {
    const fs::path file = temp_file(c.name);
    if (!c.bytes.empty()) write(file, c.bytes);
    Registry registry;
    register_all(registry);
    LoadResult r = load_packed_content(file, registry);
    fs::remove(file);
    EXPECT_FALSE(r.content) << c.name;
    // Has to be an ASSERT, because the lines below read errors[0].
    ASSERT_EQ(r.errors.size(), 1u) << c.name;
    EXPECT_NE(r.errors[0].find(file.string() + ": "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.says), std::string::npos) << c.name << ": " << r.errors[0];
  }
  // A folder where the pack should be is no pack either.
  const fs::path folder = temp_file("folder");
  fs::create_directories(folder);
  Registry registry;
  register_all(registry);
  LoadResult r = load_packed_content(folder, registry);
  fs::remove(folder);
  EXPECT_FALSE(r.content);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("cannot read"), std::string::npos) << r.errors[0];
}

}  // namespace
}  // namespace ts::test
