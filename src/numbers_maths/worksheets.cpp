// The addition and subtraction worksheets, rm_addition_worksheet to rm_subtraction_worksheet.
#include <string>
#include <vector>

#include "behaviours/drag_token.h"
#include "behaviours/drop_target.h"
#include "behaviours/series_advancer.h"
#include "behaviours/speaking_picture.h"
#include "numbers_maths/tables.h"
#include "runtime/registry.h"

namespace ts::numbers_maths {

void register_worksheets(Registry& registry) {
  std::vector<KindRef> boxes;
  // All ten names are collected before the first token is registered, because each token takes the
  // full list as its completion set.
  for (int n = 1; n <= 10; ++n) boxes.emplace_back("obj_maths_box" + std::to_string(n));
  for (int n = 1; n <= 10; ++n) {
    const std::string number = std::to_string(n);
    // Answer n belongs in box n alone: number 7 has the target obj_maths_box7.
    registry.add_family<DragToken>(
        "obj_ase_ans_" + number,
        {.depth = -5,
         .target_kind = "obj_maths_box" + number,
         .completion_set = boxes,
         .completion = {.advancer = "obj_adi_sub_nextroom", .praise = {"snd_yeah", 1}}});
    // A box creates two kinds: the picture of its own number and a dummy that all ten boxes share.
    registry.add_family<DropTarget>("obj_maths_box" + number,
                                    {.creates = {"obj_ase_" + number, "obj_maths_box_dummy"}});
  }
  // Starts at 0, unlike the boxes: obj_ase_0 is registered as a speaking picture too, though no
  // box creates it.
  for (int n = 0; n <= 10; ++n)
    registry.add_family<SpeakingPicture>("obj_ase_" + std::to_string(n),
                                         {.clip = "snd_" + std::to_string(n), .create_depth = -3});
  // Needed under this exact name, since each box lists it in creates.
  registry.add_plain("obj_maths_box_dummy");
  registry.add_plain("obj_maths_picture");  // a picture without behaviour: a sum, a sign, a number
  registry.add_family<SeriesAdvancer>("obj_adi_sub_nextroom",
                                      {.move_delay = 60,
                                       .last_screen = "rm_subtraction_worksheet",
                                       .first_screen = "rm_addition_worksheet"});
}

}  // namespace ts::numbers_maths
