// Pre-writing strokes: rm_standingline and the screens after it.
#include "behaviours/auto_speaker.h"
#include "behaviours/decoration.h"
#include "english/lesson_tables.h"
#include "runtime/registry.h"

namespace ts::english {
namespace {

// Both members are plain names, so a misspelt kind or clip still compiles.
struct Row {
  const char* kind;
  const char* clip;
};

constexpr Row kStrokes[] = {
    {"obj_standing_text", "snd_standing_line"},
    {"obj_sleeping_text", "snd_sleeping_line"},
    {"obj_leftslantingline_text", "snd_left_slanting_line"},
    {"obj_right_slanting_text", "snd_right_slanting_line"},
    {"obj_downcurve_text", "snd_down_curve"},
    {"obj_up_curve_text", "snd_up_curve"},
    {"obj_right_curve_text", "snd_right_curve"},
    {"obj_left_curve_text", "snd_left_curve"},
};

}  // namespace

// Each row becomes its own AutoSpeaker family: obj_up_curve_text speaks snd_up_curve with a delay
// of 10 at depth -2.
void register_strokes(Registry& registry) {
  for (const Row& r : kStrokes)
    registry.add_family<AutoSpeaker>(r.kind, {.clip = r.clip, .delay = 10, .depth = -2});
  // The decoration has the same depth, -2, as the stroke texts, so depth alone does not order
  // them.
  registry.add_family<Decoration>("obj_bg_top_design", {.depth = -2});
}

}  // namespace ts::english
