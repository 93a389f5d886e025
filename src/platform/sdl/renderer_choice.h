// Which SDL renderer draws the window.
#pragma once

namespace ts::sdl {

// True when the GL driver would be Mesa's software one, as the usual
// LIBGL_ALWAYS_SOFTWARE asks (its value read the way Mesa reads it). SDL's own
// software renderer then starts far sooner (no GL context, no shader build)
// and gives freed textures back; a GPU keeps the accelerated renderer.
bool gl_is_software(const char* libgl_always_software);

}  // namespace ts::sdl
