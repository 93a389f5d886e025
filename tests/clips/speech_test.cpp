// Voice settings: read from a folder, checked, and stamped so that a change
// to any of them is seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "speech.h"

namespace clips {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own process, holding a lexicon and whatever voices file the test
// writes. The folder is removed afterwards, so settings do not carry over to the next test.
class VoiceSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("ts_voices_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Written before any voices file, because the "en" voice names this lexicon and a voice whose
    // lexicon cannot be read is refused.
    lexicon("z : z eh1 d\n");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The stream is a temporary, so the file is closed and complete when the statement ends and can
  // be loaded at once.
  void voices(const std::string& json) { std::ofstream(dir_ / "voices.json") << json; }
  void lexicon(const std::string& text) { std::ofstream(dir_ / "words.lex") << text; }
  std::optional<Voices> load() { return Voices::load(dir_, error_); }
  fs::path dir_;
  std::string error_;
};

// "en" sets the optional keys and "hi" has only a program, so the two show given and absent
// settings side by side.
constexpr const char* kGood = R"({
  "en": {"program": ["flite", "-add_lex", "{lexicon}", "-f", "{text}", "-o", "{wav}"],
         "lexicon": "words.lex", "lead_seconds": 0, "tail_seconds": 0.3, "peak_db": -1,
         "spoken": {"Z": "zed"}},
  "hi": {"program": ["espeak-ng", "-v", "hi", "-f", "{text}", "-w", "{wav}"]}
})";

TEST_F(VoiceSettings, FillTheCommandAndSayTheSpokenForm) {
  voices(kGood);
  auto v = load();
  ASSERT_TRUE(v) << error_;
  const Voice* en = v->find("en");
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(v->find("fr"), nullptr);
  // Each placeholder is filled in place, and the lexicon becomes its full path in the folder, not
  // the bare name from the file.
  EXPECT_EQ(speech_command(*en, "/t/a.txt", "/t/a.wav"),
            (std::vector<std::string>{"flite", "-add_lex", (dir_ / "words.lex").string(), "-f",
                                      "/t/a.txt", "-o", "/t/a.wav"}));
  EXPECT_EQ(spoken_text(*en, "Z"), "zed");
  EXPECT_EQ(spoken_text(*en, "zebra"), "zebra");
  EXPECT_EQ(en->shaping.lead_seconds, 0.0);
  EXPECT_EQ(en->shaping.peak_db, -1.0);
  // A setting left out stays empty, which differs from the 0 that "en" gives for its lead.
  EXPECT_FALSE(v->find("hi")->shaping.tail_seconds);
}

TEST_F(VoiceSettings, TheStampFollowsEverySettingAndTheLexicon) {
  voices(kGood);
  const std::string en = load()->find("en")->stamp, hi = load()->find("hi")->stamp;
  EXPECT_NE(en, hi);
  lexicon("z : z iy1\n");
  EXPECT_NE(load()->find("en")->stamp, en);
  // "hi" names no lexicon, so a change to that file must leave its stamp alone.
  EXPECT_EQ(load()->find("hi")->stamp, hi);
  // The first lexicon is put back so that the peak is the only difference from the first stamp.
  lexicon("z : z eh1 d\n");
  std::string slower = kGood;
  // 13 is the length of the text being replaced, from the opening quote to the 1.
  slower.replace(slower.find("\"peak_db\": -1"), 13, "\"peak_db\": -2");
  voices(slower);
  EXPECT_NE(load()->find("en")->stamp, en);
  EXPECT_EQ(load()->find("hi")->stamp, hi);
}

TEST_F(VoiceSettings, RefuseWhatIsNotAVoiceWithOneLine) {
  const struct {
    const char* json;
    const char* says;
  } cases[] = {
      {"[1]", "not a JSON object"},
      {R"({"en": {"program": []}})", "\"program\" must be a list"},
      {R"({"en": {"program": ["flite", 3]}})", "\"program\" must be a list of strings"},
      {R"({"en": {"program": ["flite"], "speed": 2}})", "unknown key \"speed\""},
      {R"({"en": {"program": ["flite"], "lexicon": "none.lex"}})", "cannot read the lexicon"},
      {R"({"en": {"program": ["flite"], "peak_db": 3}})", "\"peak_db\" must be a number from"},
      {R"({"en": {"program": ["flite"], "tail_seconds": "long"}})", "\"tail_seconds\" must be a number"},
      {R"({"en": {"program": ["flite"], "spoken": {"Z": ""}}})", "\"spoken\" \"Z\" must be a text"},
  };
  for (const auto& c : cases) {
    voices(c.json);
    EXPECT_FALSE(load()) << c.json;
    EXPECT_NE(error_.find(c.says), std::string::npos) << c.json << " -> " << error_;
    // The message must hold no line break, whatever the fault.
    EXPECT_EQ(error_.find('\n'), std::string::npos) << error_;
  }
  // Last, a folder with no voices file at all.
  fs::remove(dir_ / "voices.json");
  EXPECT_FALSE(load());
  EXPECT_NE(error_.find("cannot read"), std::string::npos) << error_;
}

}  // namespace
}  // namespace clips
