/*
 * Checks how the resource folder is chosen, first by which folders exist around a program, then by
 * the source that names one. The first test grows a temporary tree step by step, so the order of
 * its checks matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Paths.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

// An installed program finds the data from its own folder, a built one the
// link beside it; neither looks at the source tree.
TEST(PathsTest, ResourcesAreFoundFromTheProgramsFolder) {
  const fs::path root = MakeTempDir("paths");
  const fs::path bin = root / "bin";
  fs::create_directories(bin);
  // Neither folder exists yet, so the share path is also the answer when nothing is found.
  EXPECT_EQ(Engine::BesideProgram(bin, "data"), root / "share/chestbound/data");

  fs::create_directories(root / "share/chestbound/data");
  EXPECT_EQ(Engine::BesideProgram(bin, "data"), root / "share/chestbound/data");

  fs::create_directories(bin / "data");
  EXPECT_EQ(Engine::BesideProgram(bin, "data"), bin / "data");
  EXPECT_EQ(Engine::BesideProgram(bin, "icons"), root / "share/chestbound/icons");
  fs::remove_all(root);
}

TEST(PathsTest, CommandLineThenEnvironmentThenProgram) {
  const char* saved = std::getenv("CHESTBOUND_RESOURCES");
  // The value is copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string kept = saved ? saved : "";
  setenv("CHESTBOUND_RESOURCES", "/from/env", 1);
  EXPECT_EQ(Engine::ResolveResourcesDir(std::string("/from/line")), "/from/line");
  EXPECT_EQ(Engine::ResolveResourcesDir(std::nullopt), "/from/env");
  unsetenv("CHESTBOUND_RESOURCES");
  EXPECT_EQ(Engine::ResolveResourcesDir(std::nullopt), Engine::BesideProgram(Engine::ProgramDir(), "data").string());
  EXPECT_EQ(Engine::ProgramDir(), fs::canonical("/proc/self/exe").parent_path());
  if (saved) setenv("CHESTBOUND_RESOURCES", kept.c_str(), 1);
}
