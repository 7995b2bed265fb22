/*
 * Provides the test base for screens: it starts the engine on a fake device, steps frames on
 * request and lets a test inspect what the game asked of audio, scene loading and the device.
 * ScreensTest hands the device to the engine and keeps a plain pointer to it for the checks.
 * FacadeScreensTest adds a PlayerManager that lives strictly inside the engine's setup and
 * teardown.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/UserDataManage.h"
#include "testsupport/TestEnv.h"

// Records what the game asks of the speakers.
class RecordingAudio final : public Engine::IAudioOutput {
 public:
  void SetMasterVolume(float volume) override { volume_ = volume; }
  float MasterVolume() const override { return volume_; }
  // The log keeps the requests in order, such as "play 7 loop", while voices holds what still
  // sounds. Nothing ends by itself here, so even a sound without loop counts as playing until
  // Stop.
  void Play(int soundId, bool loop) override {
    log.push_back("play " + std::to_string(soundId) + (loop ? " loop" : ""));
    voices.push_back(soundId);
  }
  void Stop(int soundId) override {
    log.push_back("stop " + std::to_string(soundId));
    // Removes every copy, so one Stop silences a sound that was played several times.
    std::erase(voices, soundId);
  }
  bool IsPlaying(int soundId) const override { return std::count(voices.begin(), voices.end(), soundId) > 0; }
  int Voices(int soundId) const { return static_cast<int>(std::count(voices.begin(), voices.end(), soundId)); }

  std::vector<std::string> log;
  std::vector<int> voices;

 private:
  float volume_ = 1.0f;
};

// A scene loader whose progress the test sets.
class ManualSceneLoader final : public Engine::ISceneLoader {
 public:
  void BeginLoad() override { begun = true; }
  float Progress() const override { return progress; }
  // Depends on progress alone; BeginLoad does not move it, so a test raises it to 1.0 to finish
  // the load.
  bool IsLoaded() const override { return progress >= 1.0f; }
  void Activate() override { ++activations; }
  bool IsActivated() const override { return activations > 0; }

  bool begun = false;
  float progress = 0.0f;
  int activations = 0;
};

class RecordingDevice final : public Engine::IDeviceServices {
 public:
  explicit RecordingDevice(std::string dataPath) : dataPath_(std::move(dataPath)) {}
  std::string PersistentDataPath() override { return dataPath_; }
  std::string SystemLanguage() override { return "en_US"; }
  void RequestReview() override { ++reviewRequests; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  Engine::IAudioOutput& Audio() override { return audio; }
  Engine::ISceneLoader& SceneLoader() override { return loader; }

  RecordingAudio audio;
  ManualSceneLoader loader;
  int reviewRequests = 0;
  int targetFrameRate = 0;

 private:
  std::string dataPath_;
};

// The engine with a recording device, English texts, frames of 1/60 s.
class ScreensTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    auto recording = std::make_unique<RecordingDevice>(dataDir);
    // Must be taken before the move below, which leaves recording empty. The pointer does not own
    // the device.
    device = recording.get();
    Engine::Start(Engine::CurrentSettings(), std::move(recording));
    SetLocalTime(2026, 1, 5, 9, 0, 0);
    LanguageSetting::Reset();
    UserDataManage::SetLocalize(Localize::English);
  }
  void TearDown() override {
    LanguageSetting::Reset();
    Vandrel::Game::Common::EventCenter::Cleanup();
    TestEnv::TearDown();
  }

  // Steps frames only; the wall clock moves separately, through AdvanceClockSeconds.
  void Frames(int count) { StepFrames(count, 1.0f / 60.0f); }
  // Rounds to the nearest frame, so 1.1 s gives 66 frames even if the product falls just under a
  // whole number.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  RecordingDevice* device = nullptr;
};

// The same with a fresh player's facade.
class FacadeScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    facade = std::make_unique<PlayerManager>();
  }
  void TearDown() override {
    // The facade goes first, while the engine and the event center it may use are still up.
    facade.reset();
    ScreensTest::TearDown();
  }
  std::unique_ptr<PlayerManager> facade;
};
