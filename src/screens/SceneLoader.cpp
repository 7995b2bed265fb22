/*
 * Runs the boot screen from the start tap to entering the loaded scene. The tap begins one
 * background load, after which the frame update steps a percentage towards the loader's progress
 * and rebuilds the bar and text from it. At 100 the scene is let in, unless entering is being held
 * back.
 */
#include "screens/SceneLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

void SceneLoader::Start() {
  GameLog::SetEnabled(false);
  Engine::Device().SetTargetFrameRate(FrameRate);
  startLabel_.Start();
  startButtonVisible = true;
  loadingVisible = false;
}

void SceneLoader::OnStartClick() {
  // A second tap would begin another load, so it is dropped while one is running.
  if (loading_) return;
  startButtonVisible = false;
  loadingVisible = true;
  loading_ = true;
  Engine::Device().SceneLoader().BeginLoad();
  loadingText = FormatText(LanguageSetting::GetString(TextKey::UI_Loading), {nowprocess});
}

void SceneLoader::Update() {
  if (!loading_) return;
  const float progress = Engine::Device().SceneLoader().Progress();
  // The loading holds at 0.9 until the scene is let in.
  const int target = progress >= 0.9f ? 100 : static_cast<int>(progress * 100.0f);
  // One step a frame keeps the bar smooth when progress jumps, so a load that is ready at once
  // still takes 100 frames.
  if (nowprocess < target) ++nowprocess;
  progressBarValue = std::max(static_cast<float>(nowprocess) / 100.0f, MinimumBar);
  loadingText = FormatText(LanguageSetting::GetString(TextKey::UI_Loading), {nowprocess});
  if (nowprocess >= 100 && autoEnterScene) ActivateScene();
}

void SceneLoader::KeepOnEnterScene() {
  autoEnterScene = true;
  if (loading_) ActivateScene();
}

void SceneLoader::ActivateScene() {
  Engine::ISceneLoader& loader = Engine::Device().SceneLoader();
  // Update comes here on each frame at 100, so the check keeps the activation to one.
  if (!loader.IsActivated()) loader.Activate();
}
