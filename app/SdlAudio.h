#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Device.h"

// The audio output of the desktop: the game's ten sounds are synthesized when
// it starts and mixed by SDL; every Play adds a voice. Without an audio
// device the game runs silent.
class SdlAudio final : public Engine::IAudioOutput {
 public:
  static constexpr int SampleRate = 44100;
  static constexpr int SoundCount = 10;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Available() const { return device_ != 0; }
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return volume_; }
  void Play(int soundId, bool loop) override;
  void Stop(int soundId) override;
  bool IsPlaying(int soundId) const override;

 private:
  struct Voice {
    int sound;
    std::size_t position;
    bool loop;
  };
  // Many overlapping clips (ten quick sells) stay audible; beyond this the oldest goes.
  static constexpr std::size_t MaxVoices = 24;

  static void Callback(void* self, Uint8* stream, int length);
  void Mix(float* out, std::size_t frames);
  bool Valid(int soundId) const { return soundId >= 0 && soundId < SoundCount; }

  SDL_AudioDeviceID device_ = 0;
  float volume_ = 1.0f;
  std::array<std::vector<float>, SoundCount> sounds_;
  std::vector<Voice> voices_;  // guarded by the device lock
};
