// The verse under a rhyme's title follows the song: the line being sung large,
// the next one smaller under it, the first line again once the song is over.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/rhymes.h"
#include "runtime/registry.h"
#include "stage.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

// The frames of the verse picture drawn in the last frame, in draw order.
class VersePainter : public Painter {
 public:
  explicit VersePainter(PictureId verse) : verse_(verse) {}
  void picture(PictureId picture, int frame, double, double, double xscale, double) override {
    if (picture == verse_) drawn.push_back({frame, xscale});
  }
  void canvas(CanvasId, const Canvas&, double, double) override {}
  struct Drawn {
    int frame;
    double scale;
  };
  std::vector<Drawn> drawn;

 private:
  PictureId verse_;
};

TEST(Verse, ShowsTheLineBeingSungAndTheNextOneSmaller) {
  const Content& content = real().content;
  const Song& song = content.clips[content.clip_id("snd_rhyme_twinkle")].song;
  ASSERT_EQ(song.lines.size(), 6u);
  Stage stage("rm_twinkle");
  const int fps = content.screens[content.screen_id("rm_twinkle")].fps;
  VersePainter painter(content.picture_id("spr_verse_twinkle"));
  std::int64_t at = 1;  // the stage ran frame 0
  // The frame by which the song has been singing `beats` beats (the title sings at frame 15).
  auto frame_at = [&](double beats) { return 15 + static_cast<std::int64_t>(std::ceil(song.seconds(beats) * fps)); };
  auto shown_at = [&](std::int64_t frame) {
    for (; at <= frame; ++at) {
      painter.drawn.clear();
      stage.world().run_frame(painter);
    }
    return painter.drawn;
  };
  auto large = [&](std::int64_t frame) {
    const auto drawn = shown_at(frame);
    return drawn.empty() ? -1 : drawn.front().frame;
  };

  const auto before = shown_at(10);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0].frame, 0);
  EXPECT_EQ(before[1].frame, 1);
  EXPECT_LT(before[1].scale, before[0].scale);
  EXPECT_EQ(large(frame_at(song.intro_beats()) - 2), 0);  // the intro shows the first line
  for (int line = 1; line < 6; ++line) {
    EXPECT_EQ(large(frame_at(song.line_start(line)) - 2), line - 1) << line;
    EXPECT_EQ(large(frame_at(song.line_start(line)) + 2), line) << line;
  }
  EXPECT_EQ(shown_at(frame_at(song.line_start(5)) + 10).size(), 1u);  // no line after the last
  EXPECT_EQ(large(frame_at(song.line_start(6)) + 2), 0);              // over: back to the start
}

TEST(Verse, ATapOnTheTitleStartsTheVerseAgain) {
  const Content& content = real().content;
  const Song& song = content.clips[content.clip_id("snd_rhyme_jack")].song;
  Stage stage("rm_jack");
  const int fps = content.screens[content.screen_id("rm_jack")].fps;
  VersePainter painter(content.picture_id("spr_verse_jack"));
  const auto [tx, ty] = centre_of("rm_jack", "obj_rhyme_jack");
  const auto line2 = 15 + static_cast<std::int64_t>(song.seconds(song.line_start(2)) * fps) + 5;
  for (std::int64_t f = 1; f <= line2; ++f) {
    painter.drawn.clear();
    stage.world().run_frame(painter);
  }
  EXPECT_EQ(painter.drawn.front().frame, 2);
  stage.down(tx, ty);
  stage.up(tx, ty);
  stage.frames(10);  // it sings again from its intro
  painter.drawn.clear();
  stage.world().run_frame(painter);
  EXPECT_EQ(painter.drawn.front().frame, 0);
}

// A verse picture that does not match its song is a content error naming both.
TEST(Verse, APictureThatIsNotItsSongIsRefused) {
  Content content;
  Clip sung{"snd_song", "", "en", "", {}};
  sung.song.lines = {{"One line", {{"One", 1}, {"line", 1}}, {{60, 1}, {62, 1}}, {{{48, 52, 55}, 2}}}};
  content.clips = {sung, {"snd_said", "said", "en", "", {}}};
  Picture right{"spr_right", 10, 10, 5, 5, {}};
  right.frames.push_back({});
  right.frames[0].text = "One line";
  Picture wrong_text = right, two_frames = right;
  wrong_text.name = "spr_wrong_text";
  wrong_text.frames[0].text = "Another line";
  two_frames.name = "spr_two_frames";
  two_frames.frames.push_back(right.frames[0]);
  content.pictures = {right, wrong_text, two_frames};
  content.index();
  Registry registry;
  registry.add_plain("obj_title_kind");
  struct Case {
    const char* clip;
    const char* picture;
    const char* fault;  // empty: accepted
  } cases[] = {
      {"snd_song", "spr_right", ""},
      {"snd_said", "spr_right", "clip \"snd_said\" is not sung"},
      {"snd_song", "spr_two_frames", "has 2 frames for the 1 lines"},
      {"snd_song", "spr_wrong_text", "shows \"Another line\", the song sings \"One line\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    frame::Verse::Params p{.title = "obj_title_kind", .clip = c.clip, .lines = c.picture};
    Resolver r(content, registry);
    frame::Verse::resolve(p, r);
    if (*c.fault == '\0') {
      EXPECT_TRUE(r.errors().empty());
    } else {
      ASSERT_EQ(r.errors().size(), 1u);
      EXPECT_NE(r.errors()[0].find(c.fault), std::string::npos) << r.errors()[0];
    }
  }
}

}  // namespace
}  // namespace ts::test
