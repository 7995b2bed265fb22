/*
 * Checks sound playback, button sounds, the boot screen and the review prompt against the
 * recording device. A sound request travels as an event to an enabled SoundsManager, which turns
 * it into Stop and Play calls that the tests read from the log. The boot screen needs Start, then
 * OnStartClick, then one Update per frame, while the test sets the loading progress by hand. The
 * review prompt waits on engine time, so its test steps frames.
 */
#include "ScreensFixture.h"
#include "core/EventCenter.h"
#include "engine/GameLog.h"
#include "screens/ReviewPrompt.h"
#include "screens/SceneLoader.h"
#include "screens/SettingsUIControl.h"
#include "screens/sound/ButtonSound.h"
#include "screens/sound/SoundsManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;

namespace {

using SoundTest = ScreensTest;

// Sends the request through the event centre, so it is heard only while a SoundsManager is
// listening.
void Request(AudioType type) { EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, type); }

// Selling leaves ten voices. A click stops its own sound before each play, which gives ten stops,
// the first with nothing playing, and one remaining voice.
TEST_F(SoundTest, TenSellsOverlapAndTenClicksRestart) {
  SoundsManager sounds;
  for (int i = 0; i < 10; ++i) Request(AudioType::SellHero);
  for (int i = 0; i < 10; ++i) Request(AudioType::Click);
  EXPECT_EQ(device->audio.Voices(SoundsManager::SoundId(AudioType::SellHero)), 10);
  EXPECT_EQ(device->audio.Voices(SoundsManager::SoundId(AudioType::Click)), 1);
  EXPECT_EQ(std::count(device->audio.log.begin(), device->audio.log.end(), "stop 0"), 10);
  EXPECT_EQ(std::count(device->audio.log.begin(), device->audio.log.end(), "play 0"), 10);
}

TEST_F(SoundTest, EveryTypeHasItsOwnSoundAndOnlyTheMusicLoops) {
  SoundsManager sounds;
  for (int type = 0; type < 10; ++type) {
    device->audio.log.clear();
    sounds.PlayAudio(static_cast<AudioType>(type));
    const bool music = type == 2 || type == 6;
    // The sound number equals the enum value, and types 2 and 6 loop. The last log entry is
    // compared because a stop may come before the play.
    EXPECT_EQ(device->audio.log.back(), "play " + std::to_string(type) + (music ? " loop" : "")) << type;
  }
}

// Each of the two tracks must stop the other, so both directions are tried.
TEST_F(SoundTest, BattleMusicReplacesTheBackgroundMusicAndBack) {
  SoundsManager sounds;
  Request(AudioType::BGM);
  Request(AudioType::Battle);
  EXPECT_FALSE(device->audio.IsPlaying(SoundsManager::SoundId(AudioType::BGM)));
  EXPECT_EQ(device->audio.Voices(SoundsManager::SoundId(AudioType::Battle)), 1);
  Request(AudioType::BGM);
  EXPECT_FALSE(device->audio.IsPlaying(SoundsManager::SoundId(AudioType::Battle)));
  EXPECT_EQ(device->audio.Voices(SoundsManager::SoundId(AudioType::BGM)), 1);
}

// The preference works through the master volume alone: with the sound off, a request still
// reaches the device and is logged.
TEST_F(SoundTest, SoundPreferenceSetsTheMasterVolumeWhileRequestsGoOn) {
  SoundsManager sounds;
  UserDataManage::SetIsOpenSound(false);
  SettingsUIControl::ApplySoundVolume();
  EXPECT_EQ(device->audio.MasterVolume(), 0.0f);
  Request(AudioType::Open);
  EXPECT_EQ(device->audio.log.back(), "play 3");
  UserDataManage::SetIsOpenSound(true);
  SettingsUIControl::ApplySoundVolume();
  EXPECT_EQ(device->audio.MasterVolume(), 1.0f);
}

TEST_F(SoundTest, DisabledPlayerHearsNoRequestsButStillPlaysDirectly) {
  SoundsManager sounds;
  EXPECT_EQ(SoundsManager::instance, &sounds);
  // Disabling cuts the event route but leaves instance set, so a direct PlayAudio still works.
  sounds.OnDisable();
  Request(AudioType::Click);
  EXPECT_TRUE(device->audio.log.empty());
  SoundsManager::instance->PlayAudio(AudioType::Close);
  EXPECT_EQ(device->audio.log.back(), "play 1");
}

TEST_F(SoundTest, ButtonHiddenAndShownAgainPlaysOncePerClick) {
  SoundsManager sounds;
  ButtonSound button(AudioType::CanBuy);
  button.OnClick();  // not shown yet
  for (int i = 0; i < 3; ++i) {
    button.OnEnable();
    // Enabled twice per round on purpose. If listeners piled up or outlived OnDisable, the two
    // clicks at the end would log more than two plays.
    button.OnEnable();
    button.OnDisable();
  }
  button.OnClick();  // hidden
  button.OnEnable();
  button.OnClick();
  button.OnClick();
  EXPECT_EQ(std::count(device->audio.log.begin(), device->audio.log.end(), "play 4"), 2);
}

using BootTest = ScreensTest;

TEST_F(BootTest, StartsWithTheButtonThenFillsTheBarOverAHundredFrames) {
  // Switched on first, so the later check proves that Start switched it off.
  GameLog::SetEnabled(true);
  SceneLoader boot;
  boot.Start();
  EXPECT_FALSE(GameLog::Enabled());
  EXPECT_EQ(device->targetFrameRate, 60);
  EXPECT_TRUE(boot.startButtonVisible);
  EXPECT_EQ(boot.startText, "Start");

  boot.OnStartClick();
  EXPECT_FALSE(boot.startButtonVisible);
  EXPECT_TRUE(boot.loadingVisible);
  EXPECT_TRUE(device->loader.begun);

  device->loader.progress = 0.5f;
  for (int i = 0; i < 60; ++i) boot.Update();
  EXPECT_EQ(boot.nowprocess, 50);  // held by the loading progress
  EXPECT_FLOAT_EQ(boot.progressBarValue, 0.5f);

  device->loader.progress = 0.9f;  // counts as done
  // The bar gains one step per Update: 50 + 49 = 99 is not enough, and the next step reaches 100
  // and activates the scene once.
  for (int i = 0; i < 49; ++i) boot.Update();
  EXPECT_EQ(boot.nowprocess, 99);
  EXPECT_EQ(device->loader.activations, 0);
  boot.Update();
  EXPECT_EQ(boot.nowprocess, 100);
  EXPECT_EQ(device->loader.activations, 1);
}

TEST_F(BootTest, BarShowsAtLeastFivePercentAndEntryCanBeHeldBack) {
  SceneLoader boot;
  boot.Start();
  boot.OnStartClick();
  boot.StopEnterScene();
  device->loader.progress = 0.0f;
  boot.Update();
  EXPECT_FLOAT_EQ(boot.progressBarValue, SceneLoader::MinimumBar);
  device->loader.progress = 1.0f;
  // More updates than the hundred steps needed, to show that a full bar does not enter while entry
  // is held. KeepOnEnterScene then activates at once, without another Update.
  for (int i = 0; i < 150; ++i) boot.Update();
  EXPECT_EQ(boot.nowprocess, 100);
  EXPECT_EQ(device->loader.activations, 0);
  boot.KeepOnEnterScene();
  EXPECT_EQ(device->loader.activations, 1);
}

TEST_F(BootTest, KeepOnEnterSceneBeforeLoadingActivatesNothing) {
  SceneLoader boot;
  boot.Start();
  // With no loading begun, the call just leaves automatic entry on for later.
  boot.KeepOnEnterScene();
  EXPECT_EQ(device->loader.activations, 0);
  EXPECT_TRUE(boot.autoEnterScene);
}

using ReviewTest = ScreensTest;

TEST_F(ReviewTest, AskedOnceAtLevelSixteenATenthOfASecondLater) {
  ReviewPrompt prompt;
  prompt.OnPlayerLevelUp(15);
  prompt.OnPlayerLevelUp(16);
  // The preference is stored at the level-up, before the request goes out.
  EXPECT_FALSE(UserDataManage::CanShowEvaluate());
  // A tenth of a second is 6 frames at 1/60 s: nothing after 5, and the request on the sixth.
  Frames(5);
  EXPECT_EQ(device->reviewRequests, 0);
  Frames(1);
  EXPECT_EQ(device->reviewRequests, 1);
  ReviewPrompt afterRestart;  // the preference remembers it
  afterRestart.OnPlayerLevelUp(16);
  Seconds(1);
  EXPECT_EQ(device->reviewRequests, 1);
}

}  // namespace
