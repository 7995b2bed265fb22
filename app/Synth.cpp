/*
 * Builds each clip by adding tones and noise bursts into a float buffer. Render picks a recipe by
 * sound number; the recipe makes a Track of fixed length, layers Tone, Note and Hiss calls on it
 * and takes the buffer out at the end. Recipes give times in seconds, and Track turns them into
 * sample positions. Layers are summed without a limit here, so their gains add up, and
 * SdlAudio::Mix clamps the final output.
 */
#include "Synth.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/Enums.h"

namespace synth {
namespace {

using Vandrel::QM::Core::AudioType;

constexpr double kTwoPi = 6.283185307179586;

enum class Wave { Sine, Triangle, Square, Saw };

// Phase counts cycles, not radians, and only its fraction matters. The triangle runs from 1 at t =
// 0 down to -1 at t = 0.5 and back; square and saw are scaled down to peaks of 0.6 and 0.7.
double Oscillator(Wave wave, double phase) {
  const double t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * t);
    case Wave::Triangle: return 4.0 * std::fabs(t - 0.5) - 1.0;
    case Wave::Square: return t < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return (2.0 * t - 1.0) * 0.7;
  }
  return 0.0;
}

// Equal temperament around note 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 Hz
// and 57 gives 220 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A reproducible noise source (the game's random generator is for the rules).
class Noise {
 public:
  // An xorshift step, then a remainder of 0 to 20000 mapped to -1 to 1. The state must not be
  // zero, or it would stay zero and the noise would be silent.
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ % 20001) / 10000.0 - 1.0;
  }

 private:
  // The fixed start value gives each new Track the same noise, so a recipe renders the same clip
  // on every run.
  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

class Track {
 public:
  Track(int sampleRate, double seconds)
      : rate_(sampleRate), samples_(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}

  // A tone from start to start + length (seconds), frequency gliding from hz to endHz,
  // with a short attack and an exponential decay (decay: time to fall to about a third).
  void Tone(double start, double length, double hz, double endHz, Wave wave, double gain, double decay,
            double attack = 0.004) {
    const auto first = static_cast<std::size_t>(start * rate_);
    const auto count = static_cast<std::size_t>(length * rate_);
    double phase = 0.0;
    // The second test cuts off whatever would run past the end of the track; the buffer doesn't
    // grow.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / rate_;
      const double f = hz + (endHz - hz) * (t / length);
      // Phase is summed sample by sample because the frequency changes during a glide; multiplying
      // the current frequency by the time would bend the pitch wrongly.
      phase += f / rate_;
      // Three factors: a linear rise over the attack, the exponential decay, and a linear fall to
      // zero over the last 10 ms, without which the tone would end in an audible click.
      const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.01);
      samples_[first + i] += static_cast<float>(gain * env * Oscillator(wave, phase));
    }
  }

  void Note(double start, double length, int midi, Wave wave, double gain, double decay) {
    Tone(start, length, NoteHz(midi), NoteHz(midi), wave, gain, decay);
  }

  // Filtered noise (smoothing 0..1: higher is duller).
  void Hiss(double start, double length, double gain, double decay, double smoothing) {
    const auto first = static_cast<std::size_t>(start * rate_);
    const auto count = static_cast<std::size_t>(length * rate_);
    double last = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / rate_;
      // A one-pole low-pass filter: smoothing 0 passes the raw noise, while 0.6 keeps 60% of the
      // previous value and mixes in 40% of the new one.
      last = last * smoothing + noise_.Next() * (1.0 - smoothing);
      const double env = std::exp(-t / decay) * std::min(1.0, (length - t) / 0.005);
      samples_[first + i] += static_cast<float>(gain * env * last);
    }
  }

  // Moves the buffer out, so it has to be the last call on a track.
  std::vector<float> Take() { return std::move(samples_); }

 private:
  int rate_;
  std::vector<float> samples_;
  Noise noise_;
};

std::vector<float> Click(int rate) {
  Track t(rate, 0.05);
  t.Tone(0, 0.05, 2200, 1600, Wave::Sine, 0.5, 0.012, 0.001);
  return t.Take();
}

std::vector<float> Close(int rate) {
  Track t(rate, 0.14);
  t.Tone(0, 0.14, 900, 380, Wave::Triangle, 0.45, 0.06);
  return t.Take();
}

std::vector<float> OpenChest(int rate) {
  Track t(rate, 0.9);
  t.Hiss(0, 0.12, 0.25, 0.04, 0.6);  // the lid
  t.Tone(0, 0.1, 160, 90, Wave::Sine, 0.5, 0.05);
  int step = 0;
  for (const int midi : {72, 76, 79, 84, 88}) {
    // A rising run whose notes start 0.08 s apart, at 0.10, 0.18, 0.26, 0.34 and 0.42 s, and
    // overlap because each lasts 0.5 s.
    t.Note(0.1 + 0.08 * step++, 0.5, midi, Wave::Triangle, 0.22, 0.18);
  }
  t.Hiss(0.35, 0.5, 0.06, 0.2, 0.1);  // sparkle
  return t.Take();
}

std::vector<float> CanBuy(int rate) {
  Track t(rate, 0.45);
  t.Note(0, 0.3, 88, Wave::Sine, 0.35, 0.12);
  t.Note(0.1, 0.35, 95, Wave::Sine, 0.35, 0.15);
  return t.Take();
}

std::vector<float> CantBuy(int rate) {
  Track t(rate, 0.32);
  t.Tone(0, 0.12, 196, 185, Wave::Square, 0.3, 0.2);
  t.Tone(0.16, 0.14, 175, 160, Wave::Square, 0.3, 0.2);
  return t.Take();
}

std::vector<float> SellHero(int rate) {
  Track t(rate, 0.45);
  t.Note(0, 0.1, 83, Wave::Square, 0.2, 0.05);
  t.Note(0.07, 0.35, 88, Wave::Square, 0.2, 0.12);
  t.Hiss(0.07, 0.2, 0.08, 0.05, 0.0);
  return t.Take();
}

std::vector<float> PlayerUpgrade(int rate) {
  Track t(rate, 1.3);
  int step = 0;
  for (const int midi : {60, 64, 67, 72}) t.Note(0.11 * step++, 0.3, midi, Wave::Saw, 0.18, 0.15);
  // The three notes share one start and sound as a chord. They end at 0.45 + 0.85 = 1.3 s, exactly
  // the length of the track.
  for (const int midi : {72, 76, 79}) t.Note(0.45, 0.85, midi, Wave::Triangle, 0.16, 0.4);
  return t.Take();
}

std::vector<float> NormalAttack(int rate) {
  Track t(rate, 0.16);
  t.Hiss(0, 0.16, 0.45, 0.035, 0.3);
  t.Tone(0, 0.12, 140, 60, Wave::Sine, 0.5, 0.04);
  return t.Take();
}

// Calm home music: 16 beats at 96 per minute in C major, melody over bass and pad.
std::vector<float> HomeMusic(int rate) {
  // A beat lasts 0.625 s, so the 16 beats make a loop of 10 s. The notes are a little shorter than
  // their slots and fade out before the end, so the clip can restart without a click.
  constexpr double beat = 60.0 / 96.0;
  Track t(rate, 16 * beat);
  constexpr int bass[4] = {48, 45, 41, 43};  // C, A, F, G
  constexpr int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int bar = 0; bar < 4; ++bar) {
    const double start = bar * 4 * beat;
    for (int b = 0; b < 4; ++b) t.Note(start + b * beat, beat * 0.95, bass[bar], Wave::Triangle, 0.12, 0.5);
    for (const int midi : chords[bar]) t.Note(start, 4 * beat * 0.98, midi, Wave::Sine, 0.04, 3.0);
  }
  constexpr int melody[16] = {76, 79, 77, 76, 72, 76, 74, 72, 69, 72, 74, 76, 74, 71, 72, 74};
  for (int i = 0; i < 16; ++i) t.Note(i * beat, beat * 0.9, melody[i], Wave::Triangle, 0.08, 0.35);
  return t.Take();
}

// Driving battle music: 16 beats at 140 per minute in A minor, pulsing bass and drums.
std::vector<float> BattleMusic(int rate) {
  constexpr double beat = 60.0 / 140.0;
  Track t(rate, 16 * beat);
  constexpr int bass[4] = {45, 41, 43, 40};  // A, F, G, E
  for (int bar = 0; bar < 4; ++bar) {
    for (int e = 0; e < 8; ++e) {
      // Eight bass notes a bar, half a beat apart; a length of 0.45 beat leaves a short gap that
      // makes the pulse.
      t.Note((bar * 4 + e * 0.5) * beat, beat * 0.45, bass[bar], Wave::Square, 0.09, 0.15);
    }
  }
  for (int b = 0; b < 16; ++b) {
    t.Tone(b * beat, 0.15, 120, 45, Wave::Sine, 0.3, 0.06);   // kick
    // Counting from 0, odd beats are the second and fourth of each bar.
    if (b % 2 == 1) t.Hiss(b * beat, 0.12, 0.16, 0.05, 0.2);  // snare
    t.Hiss((b + 0.5) * beat, 0.04, 0.05, 0.015, 0.0);         // hat
  }
  constexpr int riff[8] = {69, 72, 76, 72, 71, 74, 76, 79};
  for (int i = 0; i < 8; ++i) t.Note(i * 2 * beat, beat * 1.5, riff[i], Wave::Saw, 0.05, 0.4);
  return t.Take();
}

}  // namespace

std::vector<float> Render(int audioType, int rate) {
  switch (static_cast<AudioType>(audioType)) {
    case AudioType::Click: return Click(rate);
    case AudioType::Close: return Close(rate);
    case AudioType::BGM: return HomeMusic(rate);
    case AudioType::Open: return OpenChest(rate);
    case AudioType::CanBuy: return CanBuy(rate);
    case AudioType::CantBuy: return CantBuy(rate);
    case AudioType::Battle: return BattleMusic(rate);
    case AudioType::SellHero: return SellHero(rate);
    case AudioType::PlayerUpgrade: return PlayerUpgrade(rate);
    case AudioType::NormalAttack: return NormalAttack(rate);
  }
  return {};
}

}  // namespace synth
