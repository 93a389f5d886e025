#include "drawing_pad/register_kinds.h"

#include <memory>

#include "drawing_pad/notepad.h"
#include "drawing_pad/settings.h"
#include "runtime/registry.h"

namespace ts::drawing_pad {

void register_kinds(Registry& registry) {
  // The tools every pad of this run hands on; obj_settings forgets them.
  auto remembered = std::make_shared<RememberedTools>();
  registry.add_family<Settings>("obj_settings", {remembered});
  registry.add_family<Notepad>("obj_notepad", {.remembered = remembered});
  registry.add_plain("obj_pad_outline");  // a colouring page's picture under the canvas
  registry.add_plain("obj_pad_dot");      // a numbered dot under the canvas
}

}  // namespace ts::drawing_pad
