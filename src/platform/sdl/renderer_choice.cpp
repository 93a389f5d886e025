/*
 * Reads a setting's text as yes or no, ignoring case; null and other words mean no.
 */
#include "platform/sdl/renderer_choice.h"

#include <strings.h>

#include <initializer_list>

namespace ts::sdl {

bool gl_is_software(const char* value) {
  if (!value) return false;
  for (const char* yes : {"1", "t", "true", "y", "yes"})
    if (strcasecmp(value, yes) == 0) return true;
  return false;
}

}  // namespace ts::sdl
