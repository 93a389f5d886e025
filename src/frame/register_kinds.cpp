#include "frame/register_kinds.h"

#include "runtime/registry.h"

namespace ts::frame {

void register_kinds(Registry& registry) {
  registry.add_plain("obj_title");  // a screen's title picture
}

}  // namespace ts::frame
