/*
 * Walks the song's chords in order, intro first, with one running beat count, and adds decaying
 * sine tones into a buffer of fixed length. Tones overlap by summing, and whatever would ring past
 * the end is cut off.
 */
#include "singing/accompaniment.h"

#include <cmath>

#include "singing/festival_markup.h"

namespace ts::singing {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A struck tone fading away: a few harmonics under a quick attack and a long decay.
void strike(Sound& out, double at, int midi, double level, double decay) {
  const double f = note_frequency(midi);
  const auto first = static_cast<size_t>(at * out.rate);
  // After four decay times the envelope is down to about 2%, so stopping there is barely heard.
  const auto length = static_cast<size_t>(4 * decay * out.rate);
  static const double kHarmonics[] = {1.0, 0.25, 0.06, 0.0};
  for (size_t i = 0; i < length && first + i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / out.rate;
    const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / decay);
    double s = 0;
    for (int h = 0; h < 4; ++h)
      if (f * (h + 1) < out.rate / 2.0) s += kHarmonics[h] * std::sin(2 * kPi * f * (h + 1) * t) / (h + 1);
    out.samples[first + i] += static_cast<float>(level * envelope * s);
  }
}

}  // namespace

Sound accompaniment(const Song& song, int rate, double seconds) {
  Sound out;
  out.rate = rate;
  out.samples.assign(static_cast<size_t>(seconds * rate), 0.0f);
  double beat = 0;
  // A chord needs at least one tone. The first goes to the bass an octave down; the others sound
  // together on beat 0. Later beats cycle through all of them: three tones over five beats give 0,
  // 1, 2, 0.
  auto play = [&](const SongChord& chord) {
    strike(out, song.seconds(beat), chord.tones[0] - 12, 0.04, 0.5);
    for (int k = 0; k < chord.beats; ++k) {
      const double at = song.seconds(beat + k);
      if (k == 0) {
        for (size_t t = 1; t < chord.tones.size(); ++t) strike(out, at, chord.tones[t] + 24, 0.04, 0.4);
      } else {
        strike(out, at, chord.tones[(k - 1) % chord.tones.size()] + 24, 0.05, 0.35);
      }
    }
    beat += chord.beats;
  };
  for (const SongChord& c : song.intro) play(c);
  for (const SongLine& line : song.lines)
    for (const SongChord& c : line.chords) play(c);
  return out;
}

}  // namespace ts::singing
