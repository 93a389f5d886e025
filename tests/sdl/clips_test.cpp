// The build-time clip tool: one spoken Ogg Vorbis file for every clip of the clip list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "support/scenario.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// The result of one run of the tool: its exit code, or -1 if it did not exit normally, and its
// standard output and error together.
struct ToolRun {
  int status;
  std::string out;
};

// The log is named after the output folder but lies beside it, so the shell can open it before
// that folder exists and clips_in() never meets it. Each run overwrites it, so the text returned
// belongs to that run alone.
ToolRun make_clips(const fs::path& content, const fs::path& out, const fs::path& voices) {
  const fs::path log = out.string() + ".log";
  const std::string cmd = std::string("'") + TS_MAKE_CLIPS + "' --content '" + content.string() +
                          "' --out '" + out.string() + "' --voices '" + voices.string() + "' >'" +
                          log.string() + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  std::ifstream f(log);
  std::string text((std::istreambuf_iterator<char>(f)), {});
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, text};
}

// The clips in a folder; only Ogg Vorbis files are left there, no WAV.
std::set<std::string> clips_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    EXPECT_NE(e.path().extension(), ".wav") << e.path();
    // Other files, such as the manifest clips.json, are passed over.
    if (e.path().extension() != ".ogg") continue;
    EXPECT_GT(fs::file_size(e.path()), 1000u) << e.path();
    std::ifstream f(e.path(), std::ios::binary);
    // Every Ogg page starts with the four bytes "OggS", so this tells a real Ogg file from one
    // that only has the extension.
    char magic[4] = {};
    f.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "OggS") << e.path();
    names.insert(e.path().stem().string());
  }
  return names;
}

TEST(ClipTool, TheBuildSpokeEveryClipOfTheRealClipList) {
  const auto& clips = test::real().content.clips;
  const auto made = clips_in(fs::path(TS_BUILD_DIR) / "clips");
  // Equal counts catch files left over from clips no longer listed; the loop below catches clips
  // that were not made.
  EXPECT_EQ(made.size(), clips.size());
  for (const auto& c : clips) EXPECT_TRUE(made.count(c.name)) << c.name;
}

// Gives each test its own copy of the content and the voices, so it can change both and run the
// tool on them repeatedly. The output folder stays between runs of one test, which is what lets a
// later run speak only what changed.
class ClipToolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("ts_make_clips_" + std::to_string(::getpid()));
    // Output left by an earlier process with the same id would make the first run speak too few
    // clips.
    fs::remove_all(dir_);
    // The real content and a file of extra clips in one of its folders.
    fs::create_directories(dir_);
    fs::copy(TS_CONTENT_DIR, dir_ / "content", fs::copy_options::recursive);
    fs::copy(TS_VOICES_DIR, dir_ / "voices", fs::copy_options::recursive);
    real_clips_ = test::real().content.clips.size();
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Replaces the whole extra list, so a clip left out of the next call is gone from the content.
  // The text goes in as it stands, which lets a test hand over entries the tool must refuse.
  void clips(const std::string& list) {
    std::ofstream(dir_ / "content" / "drawing_pad" / "zz_extra.json") << R"({"clips": [)" << list << "]}";
  }
  ToolRun run() { return make_clips(dir_ / "content", dir_ / "out", dir_ / "voices"); }
  nlohmann::json read(const fs::path& p) const { return nlohmann::json::parse(std::ifstream(p)); }
  // Reads, changes and rewrites the copied settings, so the changes of several calls in one test
  // add up.
  void change_voices(const std::function<void(nlohmann::json&)>& change) {
    auto v = read(dir_ / "voices" / "voices.json");
    change(v);
    std::ofstream(dir_ / "voices" / "voices.json") << v.dump();
  }
  std::string spoken(size_t n) const { return std::to_string(n) + " spoken"; }
  fs::path dir_;
  size_t real_clips_ = 0;
};

TEST_F(ClipToolFixture, SpeaksEnglishAndHindiAndOnlyWhatChanged) {
  // The words of snd_test_dash look like an option that names an output file. They must be spoken
  // as text, so no such file may appear.
  clips(R"({"name": "snd_test_apple", "words": "apple"},
           {"name": "snd_test_hindi", "words": "अ", "voice": "hi"},
           {"name": "snd_test_dash", "words": "-w /tmp/not_this.wav"},
           {"name": "snd_test_click", "sound": "click"})");
  ToolRun first = run();
  ASSERT_EQ(first.status, 0) << first.out;
  auto made = clips_in(dir_ / "out");
  EXPECT_EQ(made.size(), real_clips_ + 4);
  for (const char* n : {"snd_test_apple", "snd_test_hindi", "snd_test_dash", "snd_test_click"})
    EXPECT_TRUE(made.count(n)) << n;
  EXPECT_NE(first.out.find(spoken(real_clips_ + 4)), std::string::npos) << first.out;
  EXPECT_FALSE(fs::exists("/tmp/not_this.wav"));

  // Tools that read the manifest for speech tell a sound by its voice.
  const auto manifest = read(dir_ / "out" / "clips.json");
  EXPECT_EQ(manifest["snd_test_click"]["voice"], "sound");
  EXPECT_FALSE(manifest["snd_test_click"].contains("words"));
  EXPECT_EQ(manifest["snd_test_apple"]["voice"], "en");

  // Nothing changed since the first run, so nothing is spoken.
  ToolRun again = run();
  EXPECT_NE(again.out.find("0 spoken"), std::string::npos) << again.out;

  // Only the apple clip has new words. The Hindi clip and the click stay as they were, and the
  // file of the dropped snd_test_dash must go, which leaves three extra clips.
  clips(R"({"name": "snd_test_apple", "words": "red apple"},
           {"name": "snd_test_hindi", "words": "अ", "voice": "hi"},
           {"name": "snd_test_click", "sound": "click"})");
  ToolRun changed = run();
  ASSERT_EQ(changed.status, 0) << changed.out;
  EXPECT_NE(changed.out.find("1 spoken"), std::string::npos) << changed.out;
  made = clips_in(dir_ / "out");
  EXPECT_EQ(made.size(), real_clips_ + 3);
  EXPECT_FALSE(made.count("snd_test_dash"));
}

// Seconds before the first sample within 20 dB of the loudest, of a 16 kHz
// mono clip decoded to WAV beside the folder.
double lead_in(const fs::path& ogg) {
  const fs::path wav = ogg.parent_path().string() + "_lead_in.wav";
  const std::string decode = "sox '" + ogg.string() + "' -b 16 '" + wav.string() + "'";
  // A failed decode returns a huge time, so the caller's upper limit fails instead of passing by
  // accident.
  if (std::system(decode.c_str()) != 0) return 1e9;
  std::ifstream in(wav, std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), {});
  std::vector<int> v;
  // The samples follow the 44-byte WAV header as little-endian 16-bit pairs. Going through
  // unsigned char keeps the sign of the low byte from spilling into the high one.
  for (size_t i = 44; i + 1 < s.size(); i += 2)
    v.push_back(std::abs(static_cast<std::int16_t>(static_cast<unsigned char>(s[i]) |
                                                   (static_cast<unsigned char>(s[i + 1]) << 8))));
  const int peak = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
  // 20 dB is a factor of ten in amplitude: with a peak of 8000 the search stops at the first
  // sample of 800 or more. Sample 1600 would then give 0.1 s.
  size_t first = 0;
  while (first < v.size() && v[first] * 10 < peak) ++first;
  return first / 16000.0;
}

TEST_F(ClipToolFixture, ChangedVoiceSettingsSpeakAgainOnlyThatVoicesClips) {
  ToolRun first = run();
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_LT(lead_in(dir_ / "out" / "snd_apple.ogg"), 0.1);  // the word starts at once

  // Counts the clips that the change below must have spoken again; English clips and sounds must
  // be left alone.
  size_t hindi = 0;
  for (const auto& c : test::real().content.clips) hindi += c.voice == "hi";
  change_voices([](nlohmann::json& v) {
    v["hi"]["program"].push_back("-g");
    v["hi"]["program"].push_back("2");
  });
  ToolRun slower = run();
  ASSERT_EQ(slower.status, 0) << slower.out;
  EXPECT_NE(slower.out.find(spoken(hindi)), std::string::npos) << slower.out;

  // Changes how a word is said, not the word itself, so the manifest keeps "apple" as the words
  // and adds what was spoken. The Hindi change is still in the settings but has already been
  // applied, so one clip is spoken.
  change_voices([](nlohmann::json& v) { v["en"]["spoken"]["apple"] = "red apple"; });
  ToolRun said = run();
  EXPECT_NE(said.out.find(spoken(1)), std::string::npos) << said.out;
  const auto manifest = read(dir_ / "out" / "clips.json");
  EXPECT_EQ(manifest["snd_apple"]["words"], "apple");
  EXPECT_EQ(manifest["snd_apple"]["spoken"], "red apple");

  // A setting of the wrong type must stop the tool with status 2 and a message that names the key.
  change_voices([](nlohmann::json& v) { v["en"]["peak_db"] = "loud"; });
  ToolRun bad = run();
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("\"peak_db\" must be a number"), std::string::npos) << bad.out;
}

TEST_F(ClipToolFixture, RefusesBadContentAndANameThatIsNoFileName) {
  // An entry with neither words nor a sound gives the tool nothing to make.
  clips(R"({"name": "snd_test_x"})");
  ToolRun no_words = run();
  EXPECT_EQ(no_words.status, 2);
  EXPECT_NE(no_words.out.find("words"), std::string::npos) << no_words.out;

  clips(R"({"name": "../../escape", "words": "hello"})");
  ToolRun escape = run();
  EXPECT_EQ(escape.status, 2);
  EXPECT_NE(escape.out.find("cannot be a file name"), std::string::npos) << escape.out;
  EXPECT_FALSE(fs::exists(dir_ / "escape.ogg"));

  // 1e400 is beyond the largest double, about 1.8e308, so the number is refused and the message
  // gives its place in the entry.
  clips(R"({"name": "snd_test_x", "words": "x", "index": 1e400})");
  ToolRun overflow = run();
  EXPECT_EQ(overflow.status, 2);
  EXPECT_NE(overflow.out.find("/index: number out of range"), std::string::npos) << overflow.out;
}

}  // namespace
}  // namespace ts
