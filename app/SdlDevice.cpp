/*
 * Provides the desktop's step-by-step scene loading, system language and default data folder.
 * Loading the main scene is a list of small jobs, one for each config table and then the language
 * setup, and each Advance call after loading has begun runs at most one of them.
 */
#include "SdlDevice.h"

#include "core/ConfigLoader.h"
#include "engine/GameLog.h"
#include "support/LanguageSetting.h"

namespace {

std::vector<StepSceneLoader::Step> MainSceneSteps() {
  std::vector<StepSceneLoader::Step> steps;
  for (int id = 0; id < ConfigLoader::TableCount; ++id) {
    steps.emplace_back([id] { ConfigLoader::Table(static_cast<ConfigLoader::TableId>(id)); });
  }
  steps.emplace_back([] { LanguageSetting::InitLanguage(); });
  return steps;
}

}  // namespace

float StepSceneLoader::Progress() const {
  // An empty list counts as complete once begun, which also avoids dividing by zero; otherwise 5
  // of 20 steps give 0.25.
  if (!begun_ || steps_.empty()) return begun_ ? 1.0f : 0.0f;
  return static_cast<float>(done_) / static_cast<float>(steps_.size());
}

void StepSceneLoader::Advance() {
  if (begun_ && done_ < steps_.size()) steps_[done_++]();
}

SdlDevice::SdlDevice(std::string dataPath) : dataPath_(std::move(dataPath)), loader_(MainSceneSteps()) {}

std::string SdlDevice::SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return {};
  std::string code;
  if (locales[0].language != nullptr) {
    code = locales[0].language;
    // Gives "en_US", or just "en" when SDL reports no country.
    if (locales[0].country != nullptr) code += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return code;
}

void SdlDevice::RequestReview() {
  ++reviewRequests_;
  GameLog::Log("review prompt requested (the desktop has no store)");
}

std::string SdlDevice::DefaultDataPath() {
  char* path = SDL_GetPrefPath("Vandrel", "Chestbound");
  if (path == nullptr) return ".";
  std::string result(path);
  SDL_free(path);
  // SDL ends the path with a separator, which is removed here.
  if (!result.empty() && result.back() == '/') result.pop_back();
  return result;
}
