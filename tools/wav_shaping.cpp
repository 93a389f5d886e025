/*
 * Reads a whole WAV file into memory, measures its peak and where the sound begins, then builds a
 * new file with the start trimmed, the level scaled and silence appended. The original is
 * overwritten only at the end, so a file refused by an earlier check stays as it was. All channels
 * are kept and share one gain and one trim point.
 */
#include "wav_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace clips {

namespace fs = std::filesystem;

namespace {

// The sound starts at the first sample louder than this part of the loudest:
// 34 dB down, above the hiss of a recorded voice's pauses.
constexpr int kOnsetDivisor = 50;
constexpr int kSilence = 66;  // 0.2% of full scale: nothing to hear

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

std::optional<std::string> shape_wav(const fs::path& wav, const Shaping& shaping) {
  std::ifstream in(wav, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    return "not a WAV file";
  unsigned channels = 0, rate = 0, bits = 0, format = 0;
  const unsigned char* data = nullptr;
  size_t data_size = 0;
  for (size_t at = 12; at + 8 <= file.size();) {
    const unsigned char* chunk = file.data() + at;
    // A chunk size larger than the rest of the file is cut to the bytes present, keeping later
    // reads in bounds.
    const size_t size = std::min<size_t>(le32(chunk + 4), file.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = le16(chunk + 8);
      channels = le16(chunk + 10);
      rate = le32(chunk + 12);
      bits = le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      data_size = size;
      break;
    }
    at += 8 + size + (size & 1);
  }
  if (format != 1 || bits != 16 || channels == 0 || rate == 0 || !data)
    return "not a 16-bit PCM WAV file";

  const size_t frame = 2 * channels;
  const size_t frames = data_size / frame;
  // Held as int because the absolute value of -32768 does not fit in 16 bits. A partial last frame
  // has already been dropped by the division.
  std::vector<int> samples(frames * channels);
  int peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(le16(data + 2 * i));
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Also guarantees that the onset search below ends: with a peak above zero, the loudest sample
  // itself passes the test. For a peak of 10000, the onset is the first sample beyond 200 either
  // way.
  if (peak <= kSilence) return "the sound is silent";
  size_t first = 0;
  while (std::abs(samples[first]) * kOnsetDivisor <= peak) ++first;
  // Turns the sample index into a frame index, so trimming cannot split a frame and swap the
  // channels.
  first /= channels;

  size_t start = 0;
  if (shaping.lead_seconds) {
    // At 16000 frames a second, a lead of 0.1 s keeps 1600 frames: an onset at 5000 starts the
    // output at 3400. An onset at 1000 starts it at 0, as a short lead is not lengthened.
    const auto keep = static_cast<size_t>(*shaping.lead_seconds * rate);
    start = first > keep ? first - keep : 0;
  }
  // The gain can raise or lower the sound. A target of -6 dB is about 16422, so a peak of 8000 is
  // multiplied by about 2.05. The target is capped at full scale.
  const double gain =
      shaping.peak_db ? 32767.0 * std::pow(10.0, std::min(0.0, *shaping.peak_db) / 20.0) / peak : 1.0;
  const size_t kept = frames - start;
  const size_t added = shaping.tail_seconds ? static_cast<size_t>(*shaping.tail_seconds * rate) : 0;
  // The sizes in the header cover the added silence too, so this must be worked out before the
  // header is written.
  const auto bytes = static_cast<std::uint32_t>((kept + added) * frame);

  std::vector<unsigned char> out;
  out.reserve(44 + bytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put32(out, 36 + bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, rate);
  put32(out, static_cast<std::uint32_t>(rate * frame));
  put16(out, static_cast<std::uint16_t>(frame));
  put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, bytes);
  for (size_t i = start * channels; i < samples.size(); ++i) {
    const long v = std::lround(samples[i] * gain);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L))));
  }
  // Zero bytes are silence in signed 16-bit samples.
  out.resize(out.size() + added * frame, 0);

  std::ofstream write(wav, std::ios::binary | std::ios::trunc);
  write.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!write) return "cannot write " + wav.string();
  return std::nullopt;
}

}  // namespace clips
