#include "SdlDevice.h"

#include "engine/GameLog.h"

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GameLog::Log(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) GameLog::Log(std::string("no audio device, the game runs silent: ") + SDL_GetError());
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::SetMasterVolume(float volume) { volume_ = volume; }
void SdlAudio::Play(int, bool) {}
void SdlAudio::Stop(int) {}
bool SdlAudio::IsPlaying(int) const { return false; }

std::string SdlDevice::SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return {};
  std::string code;
  if (locales[0].language != nullptr) {
    code = locales[0].language;
    if (locales[0].country != nullptr) code += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return code;
}

void SdlDevice::RequestReview() { GameLog::Log("review prompt requested (the desktop has no store)"); }

std::string SdlDevice::DefaultDataPath() {
  char* path = SDL_GetPrefPath("Vandrel", "Chestbound");
  if (path == nullptr) return ".";
  std::string result(path);
  SDL_free(path);
  if (!result.empty() && result.back() == '/') result.pop_back();
  return result;
}
