/*
 * Plays sounds by mixing clips that are rendered up front. The constructor opens a mono float
 * device and fills sounds_ before unpausing it, so the audio thread only reads finished clips.
 * Play and Stop edit the voice list under the device lock, which SDL also holds while it runs
 * Callback; Mix then advances the voices and drops the finished ones. Without a device, device_
 * stays 0 and the playback calls return at once.
 */
#include "SdlAudio.h"

#include <algorithm>
#include <string>

#include "Synth.h"
#include "engine/GameLog.h"

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GameLog::Log(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = SampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  // Zero allowed changes makes SDL convert for the hardware, so Mix can rely on mono floats at
  // SampleRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    GameLog::Log(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    // Released here because the destructor returns early when device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  for (int id = 0; id < SoundCount; ++id) sounds_[static_cast<std::size_t>(id)] = synth::Render(id, SampleRate);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::SetMasterVolume(float volume) {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Play(int soundId, bool loop) {
  if (device_ == 0 || !Valid(soundId) || sounds_[static_cast<std::size_t>(soundId)].empty()) return;
  SDL_LockAudioDevice(device_);
  // Voices are appended, so the first one that doesn't loop is the oldest effect. A looping voice
  // goes only when all of them loop.
  if (voices_.size() >= MaxVoices) {
    const auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
  }
  voices_.push_back({soundId, 0, loop});
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Stop(int soundId) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  std::erase_if(voices_, [soundId](const Voice& v) { return v.sound == soundId; });
  SDL_UnlockAudioDevice(device_);
}

bool SdlAudio::IsPlaying(int soundId) const {
  if (device_ == 0) return false;
  SDL_LockAudioDevice(device_);
  const bool playing =
      std::any_of(voices_.begin(), voices_.end(), [soundId](const Voice& v) { return v.sound == soundId; });
  SDL_UnlockAudioDevice(device_);
  return playing;
}

void SdlAudio::Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
}

void SdlAudio::Mix(float* out, std::size_t frames) {
  std::fill(out, out + frames, 0.0f);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = sounds_[static_cast<std::size_t>(voice.sound)];
    for (std::size_t i = 0; i < frames; ++i) {
      // Rewinding inside the buffer lets a loop wrap without a gap.
      if (voice.position >= samples.size()) {
        if (!voice.loop) break;
        voice.position = 0;
      }
      out[i] += samples[voice.position++];
    }
  }
  std::erase_if(voices_, [this](const Voice& v) {
    return !v.loop && v.position >= sounds_[static_cast<std::size_t>(v.sound)].size();
  });
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * volume_, -1.0f, 1.0f);
}
