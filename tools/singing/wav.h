// Mono 16-bit PCM WAV files, read and written whole.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace ts::singing {

struct Sound {
  int rate = 16000;
  std::vector<float> samples;  // -1 to 1
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// The first channel of a 16-bit PCM WAV file, or nothing when it is no such file.
std::optional<Sound> read_wav(const std::filesystem::path& path);
bool write_wav(const std::filesystem::path& path, const Sound& sound);

}  // namespace ts::singing
