#pragma once
#include <functional>
#include <string>

namespace Engine {

// Sound output with a master volume; sounds are identified by number.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
  // Starts a play of the sound beside any plays of it still running; a
  // looping play runs until stopped.
  virtual void Play(int soundId, bool loop) = 0;
  // Stops every play of the sound.
  virtual void Stop(int soundId) = 0;
  virtual bool IsPlaying(int soundId) const = 0;
};

// Loading of the main scene in the background, with its progress (0 to 1).
// The loaded scene is entered only when it is activated.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  virtual void BeginLoad() = 0;
  virtual float Progress() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Activate() = 0;
  virtual bool IsActivated() const = 0;
};

// What the device offers besides drawing.
class IDeviceServices {
 public:
  virtual ~IDeviceServices() = default;
  // The persistent data folder (saves, preferences).
  virtual std::string PersistentDataPath() = 0;
  // Locale code of the system language ("en_US", "zh_TW"); empty when unknown.
  virtual std::string SystemLanguage() = 0;
  // The store's review prompt.
  virtual void RequestReview() = 0;
  // The frame rate the game asks for.
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual IAudioOutput& Audio() = 0;
  virtual ISceneLoader& SceneLoader() = 0;
};

class SilentAudio final : public IAudioOutput {
 public:
  void SetMasterVolume(float volume) override { volume_ = volume; }
  float MasterVolume() const override { return volume_; }
  void Play(int, bool) override {}
  void Stop(int) override {}
  bool IsPlaying(int) const override { return false; }

 private:
  float volume_ = 1.0f;
};

// The scene is in memory already: loading is done at once.
class InstantSceneLoader final : public ISceneLoader {
 public:
  void BeginLoad() override { loaded_ = true; }
  float Progress() const override { return loaded_ ? 1.0f : 0.0f; }
  bool IsLoaded() const override { return loaded_; }
  void Activate() override { activated_ = true; }
  bool IsActivated() const override { return activated_; }

 private:
  bool loaded_ = false;
  bool activated_ = false;
};

class HeadlessDevice final : public IDeviceServices {
 public:
  HeadlessDevice(std::string dataPath, std::string language = {})
      : dataPath_(std::move(dataPath)), language_(std::move(language)) {}
  std::string PersistentDataPath() override { return dataPath_; }
  std::string SystemLanguage() override { return language_; }
  void RequestReview() override { ++reviewRequests_; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  IAudioOutput& Audio() override { return audio_; }
  ISceneLoader& SceneLoader() override { return loader_; }

  void SetSystemLanguage(std::string language) { language_ = std::move(language); }
  int ReviewRequests() const { return reviewRequests_; }
  int TargetFrameRate() const { return targetFrameRate_; }

 private:
  std::string dataPath_;
  std::string language_;
  int reviewRequests_ = 0;
  int targetFrameRate_ = 0;
  SilentAudio audio_;
  InstantSceneLoader loader_;
};

}  // namespace Engine
