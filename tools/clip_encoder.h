// Turns the spoken WAV clips into the Ogg Vorbis files the app plays.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace clips {

// Encodes <dir>/<name>.wav to <dir>/<name>.ogg for each name with sox, `jobs`
// at a time, and removes each WAV once its Ogg is written. Returns the names
// that could not be encoded (their WAV stays, no Ogg is left).
std::vector<std::string> encode_clips(const std::filesystem::path& dir,
                                      const std::vector<std::string>& names, unsigned jobs);

}  // namespace clips
