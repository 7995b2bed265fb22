#pragma once
#include <vector>

// The game's sounds, made from oscillators and noise (no audio files): eight
// short effects and two seamless music loops, mono floats.
namespace synth {

// The samples of the sound with this AudioType number; empty for another number.
std::vector<float> Render(int audioType, int sampleRate);

}  // namespace synth
