#pragma once
#include <SDL.h>

#include <array>
#include <string>

#include "engine/Device.h"

// The device services of the desktop: SDL's locale and audio. The data folder
// is resolved before the engine starts and passed in.
class SdlAudio final : public Engine::IAudioOutput {
 public:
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
  SDL_AudioDeviceID device_ = 0;
  float volume_ = 1.0f;
};

class SdlDevice final : public Engine::IDeviceServices {
 public:
  explicit SdlDevice(std::string dataPath) : dataPath_(std::move(dataPath)) {}
  std::string PersistentDataPath() override { return dataPath_; }
  std::string SystemLanguage() override;
  void RequestReview() override;
  Engine::IAudioOutput& Audio() override { return audio_; }
  Engine::ISceneLoader& SceneLoader() override { return loader_; }

  static std::string DefaultDataPath();

 private:
  std::string dataPath_;
  SdlAudio audio_;
  Engine::InstantSceneLoader loader_;
};
