// Body parts matching: rm_matching_hbp, seven parts dragged onto their boxes.
#include <string>
#include <vector>

#include "awareness/exercise_tables.h"
#include "behaviours/decoration.h"
#include "behaviours/drag_token.h"
#include "behaviours/drop_target.h"
#include "runtime/registry.h"

namespace ts::awareness {

// For the ear, the second loop registers the token obj_hbp_exercise_ear, its box obj_hbp_btn4 and
// the copy obj_hbp_exercise_ear_dummy that the box creates.
void register_body_parts(Registry& registry) {
  struct Part {
    const char* name;
    const char* box;
  };
  const Part parts[] = {{"head", "obj_hbp_btn"},   {"eye", "obj_hbp_btn2"},  {"mouth", "obj_hbp_btn3"},
                        {"ear", "obj_hbp_btn4"},   {"nose", "obj_hbp_btn5"}, {"hand", "obj_hbp_btn6"},
                        {"leg", "obj_hbp_btn7"}};
  // The list has to be full before any token is registered, since each token's row takes all seven
  // names as its completion set. Built inside the second loop, it would give the head a set
  // holding only itself.
  std::vector<KindRef> tokens;
  for (const Part& part : parts) tokens.emplace_back(std::string("obj_hbp_exercise_") + part.name);

  for (const Part& part : parts) {
    const std::string token = std::string("obj_hbp_exercise_") + part.name;
    // The box refers to its copy by this name, so the copy's kind is registered in the same pass,
    // as a Decoration for the ear and as a plain kind for the rest.
    const std::string copy = token + "_dummy";
    registry.add_family<DragToken>(token, {.depth = -10,
                                           .target_kind = part.box,
                                           .completion_set = tokens,
                                           .completion = {.praise = {"snd_yeah", 1}}});
    registry.add_family<DropTarget>(part.box, {.creates = {copy}, .depth = 0});
    // The ear's copy is drawn over the others.
    if (copy == "obj_hbp_exercise_ear_dummy") registry.add_family<Decoration>(copy, {.depth = -5});
    else registry.add_plain(copy);
  }
}

}  // namespace ts::awareness
