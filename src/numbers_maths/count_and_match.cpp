// Count and match: rm_nos1to5 and rm_nos6to10, number tokens dragged onto their shadows.
#include <string>
#include <vector>

#include "behaviours/drag_token.h"
#include "behaviours/drop_target.h"
#include "behaviours/placed_copy.h"
#include "behaviours/series_advancer.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {
namespace {

// spr_cm_shadow_07 for 7.
std::string shadow(int n) { return std::string("spr_cm_shadow_") + (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void register_count_and_match(Registry& registry) {
  // One pass per screen: 1 covers the numbers 1 to 5, 6 covers 6 to 10. Each pass has its own
  // group, so the completion set of a token names just the five shadows of its own screen.
  for (int first : {1, 6}) {
    std::vector<KindRef> group;
    // Filled before the tokens are registered, since each token carries the whole group; filled in
    // the same loop, the first token would get a set of one.
    for (int n = first; n < first + 5; ++n) group.emplace_back(shadow(n));
    for (int n = first; n < first + 5; ++n) {
      const std::string number = std::to_string(n);
      // The target has to be the very name the shadow is registered under below, so both come from
      // shadow(n).
      registry.add_family<DragToken>(
          "obj_cm_main_" + number,
          {.depth = -50,
           .release_event = DragToken::ReleaseEvent::on_token,
           .target_kind = shadow(n),
           .click = {},
           .completion_set = group,
           .completion_test = DragToken::CompletionTest::after_every_release,
           .completion = {.advancer = "obj_cm_next_previous"}});
      // The kind created here is the PlacedCopy registered next; the two names must stay equal.
      registry.add_family<DropTarget>(shadow(n), {.creates = {"obj_cm_dummy_" + number}, .depth = -1});
      registry.add_family<PlacedCopy>("obj_cm_dummy_" + number, {.clip = {"snd_" + number, 0},
                                                                 .drop_clip = {"snd_num_drop", 0},
                                                                 .delay = 30});
    }
  }
  // Registered once, outside the loops, because the tokens of both screens name it as their
  // advancer.
  registry.add_family<SeriesAdvancer>("obj_cm_next_previous",
                                      {.move_delay = 60,
                                       .last_screen = "rm_nos6to10",
                                       .first_screen = "rm_nos1to5",
                                       .praise = SeriesAdvancer::Praise::then_move,
                                       .praise_delay = 60,
                                       .praise_clip = {"snd_yeah", 0}});
}

}  // namespace ts::numbers_maths
