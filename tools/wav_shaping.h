// Shapes a spoken 16-bit PCM WAV file: a synthesiser's long lead-in delays the
// word after a tap, a clip that stops dead loses its last sound to some ears
// and recognisers, and voices differ in loudness.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace clips {

// Each absent step leaves the sound as made.
struct Shaping {
  std::optional<double> lead_seconds;  // kept before the first sample within 34 dB of the peak
  std::optional<double> tail_seconds;  // of silence added at the end
  std::optional<double> peak_db;       // the loudest sample, in dB of full scale (at most 0)
};

// Rewrites the file shaped. Returns a one-line fault (a sound never above 0.2%
// of full scale is silent), or nothing.
std::optional<std::string> shape_wav(const std::filesystem::path& wav, const Shaping& shaping);

}  // namespace clips
