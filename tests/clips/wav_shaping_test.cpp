// Shaping a spoken WAV: the lead-in cut, a silent tail added, the peak set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "wav_shaping.h"

namespace clips {
namespace {

namespace fs = std::filesystem;

// At 1000 samples a second one sample is one millisecond, so 0.05 seconds is 50 samples.
constexpr unsigned kRate = 1000;

// Writes the lowest byte first, as WAV wants, whatever the byte order of the machine: 1000 becomes
// E8 03 00 00.
void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
}
void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v);
  s += static_cast<char>(v >> 8);
}

// A mono 16-bit WAV of the samples; `extra` is a chunk put before the data.
std::string wav_bytes(const std::vector<std::int16_t>& samples, const std::string& extra = "") {
  std::string s = "RIFF";
  // 36 counts the bytes after this field apart from the samples and the extra chunk: 4 for "WAVE",
  // 24 for the format chunk and 8 for the data header.
  put32(s, static_cast<std::uint32_t>(36 + extra.size() + 2 * samples.size()));
  s += "WAVEfmt ";
  put32(s, 16);
  // Format 1 is PCM, and the next 1 is the channel count. Then come the rate, the bytes per
  // second, the bytes per sample and the bits.
  put16(s, 1);
  put16(s, 1);
  put32(s, kRate);
  put32(s, 2 * kRate);
  put16(s, 2);
  put16(s, 16);
  s += extra;
  s += "data";
  put32(s, static_cast<std::uint32_t>(2 * samples.size()));
  for (auto v : samples) put16(s, static_cast<std::uint16_t>(v));
  return s;
}

std::vector<std::int16_t> read_samples(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::int16_t> out;
  // Samples are taken from byte 44, which is right only when no other chunk stands before the
  // data. The bound leaves out an odd last byte.
  for (size_t i = 44; i + 1 < s.size(); i += 2)
    out.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(s[i]) |
                                            (static_cast<unsigned char>(s[i + 1]) << 8)));
  return out;
}

// 200 ms of a pause's hiss, then 100 ms of sound peaking at 16000.
std::vector<std::int16_t> spoken() {
  std::vector<std::int16_t> v(200, 0);
  for (size_t i = 0; i < v.size(); i += 7) v[i] = i % 2 ? 300 : -300;  // 35 dB down
  // The first sound sample is -8000, already loud, so the sound starts exactly at index 200.
  for (int i = 0; i < 100; ++i) v.push_back(static_cast<std::int16_t>(i % 2 ? 16000 : -8000));
  return v;
}

class WavShaping : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::path(::testing::TempDir()) / ("ts_wav_shaping_" + std::to_string(::getpid()) + ".wav");
  }
  void TearDown() override { fs::remove(path_); }
  void write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  fs::path path_;
};

TEST_F(WavShaping, CutsTheLeadAddsTheTailAndSetsThePeak) {
  // An empty setting leaves that part as it was. A lead of 0.05 keeps 50 of the 200 lead samples,
  // 150 in all; a tail of 0.3 adds 300; and a peak of -6 dB is about 0.501 of full scale, 16422.
  struct Case {
    Shaping shaping;
    size_t length, first_loud;
    int peak;
  } cases[] = {
      {{}, 300, 200, 16000},
      {{0.0, {}, {}}, 100, 0, 16000},
      {{0.05, {}, {}}, 150, 50, 16000},
      {{0.5, {}, {}}, 300, 200, 16000},  // a shorter lead than asked stays whole
      {{{}, 0.3, {}}, 600, 200, 16000},
      {{0.0, 0.3, -6.0}, 400, 0, 16422},
      {{{}, {}, 0.0}, 300, 200, 32767},
  };
  for (const auto& c : cases) {
    // Written anew for each case, since shaping changes the file in place.
    write(wav_bytes(spoken()));
    ASSERT_EQ(shape_wav(path_, c.shaping), std::nullopt);
    const auto got = read_samples(path_);
    ASSERT_EQ(got.size(), c.length);
    size_t first = 0;
    while (first < got.size() && std::abs(got[first]) < 4000) ++first;
    EXPECT_EQ(first, c.first_loud);
    int peak = 0;
    for (auto v : got) peak = std::max(peak, std::abs(int(v)));
    EXPECT_NEAR(peak, c.peak, 1);
    if (c.shaping.tail_seconds) {
      for (size_t i = got.size() - 300; i < got.size(); ++i) ASSERT_EQ(got[i], 0) << i;
    }
  }
}

TEST_F(WavShaping, ReadsPastOtherChunks) {
  std::string list = "LIST";
  put32(list, 3);
  list += "abc";
  list += '\0';  // chunks are padded to an even size
  write(wav_bytes(spoken(), list));
  ASSERT_EQ(shape_wav(path_, {0.0, {}, {}}), std::nullopt);
  // 100 samples counted from byte 44 also show that the 12 bytes of the extra chunk are gone from
  // the result; left in, they would read as 6 more.
  EXPECT_EQ(read_samples(path_).size(), 100u);
}

TEST_F(WavShaping, RefusesSilenceAndWhatIsNoPcmWav) {
  // A steady level of 20 counts as silence, and is refused even when no shaping is asked for.
  write(wav_bytes(std::vector<std::int16_t>(500, 20)));
  EXPECT_EQ(shape_wav(path_, {}), "the sound is silent");
  write("RIFF....WAVEjunk");
  EXPECT_EQ(shape_wav(path_, {}), "not a 16-bit PCM WAV file");
  write("hello");
  EXPECT_EQ(shape_wav(path_, {}), "not a WAV file");
}

}  // namespace
}  // namespace clips
