#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Gives each test a fresh temporary data folder, the engine started with a
// fixed seed, the source tree's data/ as resources and a frozen wall clock.
class TestEnv : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Local date-time for the frozen clock, e.g. SetLocalTime(2026, 1, 5, 9, 0, 0).
  void SetLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void AdvanceClockSeconds(double seconds);
  // Steps frames of dt seconds (frame time only; the wall clock stays), a
  // decimal like 0.01f taken to the microsecond as durations are.
  void StepFrames(int count, float dt);
  // The same with exact steps, e.g. Engine::TicksPerFrame(30).
  void StepExactFrames(int count, Engine::Ticks dt);

  std::string dataDir;
  std::string resourcesDir;
  std::uint64_t seed = 12345;
};

// Records what rules asked to show.
class RecordingPresentation : public Engine::IPresentation {
 public:
  void ShowTip(const std::string& text) override { tips.push_back(text); }
  void PlayEffect(const std::string& name) override { effects.push_back(name); }
  std::vector<std::string> tips;
  std::vector<std::string> effects;
};

std::string MakeTempDir(const std::string& prefix);

// Every file of a folder (not below it) by name, with its bytes; "(unreadable)" for one that cannot be read.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder);

// Lower-case hexadecimal, two digits a byte.
std::string Hex(const std::vector<std::uint8_t>& bytes);
