/*
 * Converts between WAV bytes and float samples through small little-endian helpers, independent of
 * the machine's byte order. Reading walks the chunks until the sound data and keeps one channel;
 * writing builds the whole file in memory first.
 */
#include "singing/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ts::singing {

namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

}  // namespace

std::optional<Sound> read_wav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  Sound sound;
  int channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    // A chunk may claim more bytes than the file holds; the size is cut to what is there, so the
    // reads below stay inside the buffer.
    const size_t size = std::min<size_t>(le32(chunk + 4), bytes.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      if (le16(chunk + 8) != 1) return std::nullopt;  // PCM only
      channels = le16(chunk + 10);
      sound.rate = static_cast<int>(le32(chunk + 12));
      bits = le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format chunk has to come before the data; otherwise channels is still 0 and the file
      // is refused.
      if (channels < 1 || bits != 16 || sound.rate <= 0) return std::nullopt;
      const size_t frame = 2 * static_cast<size_t>(channels);
      // Steps over whole frames but reads only the first two bytes of each: in stereo, bytes 0-1
      // of every 4. A partial last frame is dropped.
      for (size_t i = 0; i + frame <= size; i += frame)
        sound.samples.push_back(static_cast<std::int16_t>(le16(chunk + 8 + i)) / 32768.0f);
      return sound;
    }
    // Chunks are padded to an even length, and the pad byte is not counted in the size: 5 bytes of
    // content advance by 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

bool write_wav(const std::filesystem::path& path, const Sound& sound) {
  std::string out = "RIFF";
  const auto data_bytes = static_cast<std::uint32_t>(2 * sound.samples.size());
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
  put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, static_cast<std::uint32_t>(sound.rate));
  put32(out, static_cast<std::uint32_t>(sound.rate * 2));
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, data_bytes);
  for (float s : sound.samples)
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

}  // namespace ts::singing
