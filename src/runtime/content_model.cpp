/*
 * Builds the name lookups; an id is a position in its vector, so index() must run again after a
 * vector changes.
 */
#include "runtime/content_model.h"

namespace ts {

void Content::index() {
  screen_ids.clear();
  picture_ids.clear();
  clip_ids.clear();
  screen_ids.reserve(screens.size());
  picture_ids.reserve(pictures.size());
  clip_ids.reserve(clips.size());
  // emplace keeps the first of two equal names.
  for (int i = 0; i < static_cast<int>(screens.size()); ++i) screen_ids.emplace(screens[i].name, i);
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) picture_ids.emplace(pictures[i].name, i);
  for (int i = 0; i < static_cast<int>(clips.size()); ++i) clip_ids.emplace(clips[i].name, i);
}

}  // namespace ts
