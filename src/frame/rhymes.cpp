/*
 * Keeps a displayed verse in step with its sung clip. SungTitle notes the world frame at which
 * singing starts, and Verse finds that title again whenever it draws or is asked whether it rests,
 * turning the elapsed frames into a line of the song. The verse stores no progress itself, so a
 * stopped or restarted title is followed at once.
 */
#include "frame/rhymes.h"

#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/world.h"

namespace ts::frame {

namespace {

struct Rhyme {
  const char* title;
  const char* clip;
  const char* verse;
  const char* lines;
};

constexpr Rhyme kRhymes[] = {
    {"obj_rhyme_johny", "snd_rhyme_johny", "obj_verse_johny", "spr_verse_johny"},
    {"obj_rhyme_ding", "snd_rhyme_ding", "obj_verse_ding", "spr_verse_ding"},
    {"obj_rhyme_jack", "snd_rhyme_jack", "obj_verse_jack", "spr_verse_jack"},
    {"obj_rhyme_ringa", "snd_rhyme_ringa", "obj_verse_ringa", "spr_verse_ringa"},
    {"obj_rhyme_twinkle", "snd_rhyme_twinkle", "obj_verse_twinkle", "spr_verse_twinkle"},
};

const Song& song_of(const World& world, ClipId clip) { return world.content().clips[clip].song; }

}  // namespace

void SungTitle::on_release(World& world) {
  NarratedPicture::on_release(world);
  // Clearing the start here returns the verse to its first line until timer 0 fires again.
  started_ = -1;  // stopped; it sings again from the start after the reply delay
}

void SungTitle::on_timer(World& world, int index) {
  NarratedPicture::on_timer(world, index);
  if (index == 0) started_ = world.frame();
}

// With a start at frame 120, a current frame of 180 and 60 frames a second, the result is 1.0. It
// keeps growing after the last line, so callers must check for the song's end themselves.
double SungTitle::sung_for(const World& world) const {
  if (started_ < 0) return -1;
  return static_cast<double>(world.frame() - started_) / world.screen_info().fps;
}

// Checks at load time that picture and song agree, since drawing uses the song's line number
// directly as a frame index. The first mismatch is reported and ends the check.
void Verse::resolve(Params& p, Resolver& r) {
  r(p.title);
  r(p.clip);
  r(p.lines);
  // Without valid ids the content lookups below would have nothing to index.
  if (!p.clip.resolved() || !p.lines.resolved()) return;
  const Song& song = r.content().clips[p.clip.id].song;
  const Picture& lines = r.content().pictures[p.lines.id];
  if (song.lines.empty()) return r.error("clip \"" + p.clip.name + "\" is not sung");
  if (lines.frames.size() != song.lines.size())
    return r.error("picture \"" + p.lines.name + "\" has " + std::to_string(lines.frames.size()) +
                   " frames for the " + std::to_string(song.lines.size()) + " lines of its song");
  for (size_t i = 0; i < song.lines.size(); ++i)
    if (lines.frames[i].text != song.lines[i].text)
      return r.error("frame " + std::to_string(i) + " of picture \"" + p.lines.name + "\" shows \"" +
                     lines.frames[i].text + "\", the song sings \"" + song.lines[i].text + "\"");
}

int Verse::line(const World& world) const {
  // The cast gives null both when no title exists and when the first object found is of another
  // class.
  const auto* title = dynamic_cast<const SungTitle*>(world.first(p_.title.id));
  if (!title) return 0;
  const int sung = song_of(world, p_.clip.id).line_at(title->sung_for(world));
  // A negative line means nothing is being sung, so the first line is shown.
  return sung < 0 ? 0 : sung;
}

bool Verse::resting(const World& world) const {
  const auto* title = dynamic_cast<const SungTitle*>(world.first(p_.title.id));
  if (!title) return true;
  const Song& song = song_of(world, p_.clip.id);
  const double t = title->sung_for(world);
  // Passing the line count asks for the start just past the last line, which serves as the song's
  // end.
  return t < 0 || t > song.seconds(song.line_start(song.lines.size()));
}

void Verse::on_draw(World& world, Painter& painter) {
  const int now = line(world);
  const Picture& lines = world.content().pictures[p_.lines.id];
  painter.picture(p_.lines.id, now, x, y, xscale, yscale);
  // The last line has no successor to draw.
  if (now + 1 >= static_cast<int>(lines.frames.size())) return;
  // The next line stands just under this one, smaller.
  const double below = lines.height * yscale * (1 + p_.next_scale) / 2;
  painter.picture(p_.lines.id, now + 1, x, y + below, xscale * p_.next_scale, yscale * p_.next_scale);
}

void register_rhymes(Registry& registry) {
  for (const Rhyme& r : kRhymes) {
    // Title and verse take the same clip, so the elapsed time is measured against the song
    // actually playing.
    registry.add_family<SungTitle>(r.title, {.clip = r.clip, .self_speech_delay = 15});
    registry.add_family<Verse>(r.verse, {.title = r.title, .clip = r.clip, .lines = r.lines});
  }
}

}  // namespace ts::frame
