#pragma once
#include "core/Enums.h"

// The one sound player: plays each requested AudioType through the engine's
// audio output. Every sound is the output's sound of the same number; a
// "restarted" source stops its current play first, a clip of the shared source
// starts another voice beside those playing.
class SoundsManager {
 public:
  // nullptr while no sound player exists.
  static SoundsManager* instance;

  // Becomes the instance and listens to eGameEvent_PlaySound.
  SoundsManager();
  ~SoundsManager();
  SoundsManager(const SoundsManager&) = delete;
  SoundsManager& operator=(const SoundsManager&) = delete;

  void PlayAudio(Vandrel::QM::Core::AudioType type);
  // Removes the listener; the player stays reachable for direct plays.
  void OnDisable();

  // The output's sound number of an AudioType.
  static int SoundId(Vandrel::QM::Core::AudioType type) { return static_cast<int>(type); }
  // The music loops; the other sounds play once.
  static bool IsMusic(Vandrel::QM::Core::AudioType type);
  // One source each (restarted), or a clip of the shared source (overlapping).
  static bool IsSharedClip(Vandrel::QM::Core::AudioType type);

 private:
  bool listening_ = false;
};
