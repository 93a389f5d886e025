// The rhyme screens' verses: a title that sings its rhyme and sings it again when tapped.
#pragma once

namespace ts {
class Registry;
}

namespace ts::frame {

void register_rhymes(Registry& registry);

}  // namespace ts::frame
