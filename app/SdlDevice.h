#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "SdlAudio.h"
#include "engine/Device.h"

// Loads the main scene one step per frame (the configuration tables), so the
// boot screen's bar shows real progress.
class StepSceneLoader final : public Engine::ISceneLoader {
 public:
  using Step = std::function<void()>;
  explicit StepSceneLoader(std::vector<Step> steps) : steps_(std::move(steps)) {}

  void BeginLoad() override { begun_ = true; }
  float Progress() const override;
  bool IsLoaded() const override { return begun_ && done_ == steps_.size(); }
  void Activate() override { activated_ = true; }
  bool IsActivated() const override { return activated_; }
  // Once per frame: runs the next step while loading.
  void Advance();

 private:
  std::vector<Step> steps_;
  std::size_t done_ = 0;
  bool begun_ = false;
  bool activated_ = false;
};

// The device services of the desktop: SDL's locale and audio, the main
// scene's loading, and a review prompt that is only recorded (no store here).
// The data folder is resolved before the engine starts and passed in.
class SdlDevice final : public Engine::IDeviceServices {
 public:
  explicit SdlDevice(std::string dataPath);
  std::string PersistentDataPath() override { return dataPath_; }
  std::string SystemLanguage() override;
  void RequestReview() override;
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  Engine::IAudioOutput& Audio() override { return audio_; }
  Engine::ISceneLoader& SceneLoader() override { return loader_; }

  StepSceneLoader& Loader() { return loader_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  int ReviewRequests() const { return reviewRequests_; }

  static std::string DefaultDataPath();

 private:
  std::string dataPath_;
  SdlAudio audio_;
  StepSceneLoader loader_;
  int targetFrameRate_ = 60;
  int reviewRequests_ = 0;
};
