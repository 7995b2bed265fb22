/*
 * Gives language tests a temporary resources folder with two small tables, and gathers error-level
 * log lines in a list that ErrorMentions searches by substring. The resource root is moved to that
 * folder in SetUp, and the language is reset both before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "support/LanguageSetting.h"
#include "testsupport/TestEnv.h"

// Small tables of our own in a resources folder of the test, so that the
// behaviour does not hang on the shipped texts.
class L10nTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    LanguageSetting::Reset();
    resources = MakeTempDir("chestbound-l10n");
    Engine::Res().SetRoot(resources);
    WriteTable(Localize::English, R"({"Greeting":"Hello","Farewell":"Goodbye","Common_NotEnough":"Not enough {0}"})");
    // Common_NotEnough exists only in the English table, so the Chinese one has a missing key to
    // look up.
    WriteTable(Localize::Chinese, R"({"Greeting":"你好","Farewell":"再见"})");
    GameLog::SetEnabled(true);
    GameLog::SetSink([this](GameLog::Level level, std::string_view message) {
      if (level == GameLog::Level::Error) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    LanguageSetting::Reset();
    std::error_code ec;
    // With the error code a failed removal does not throw, so the base TearDown still runs.
    std::filesystem::remove_all(resources, ec);
    TestEnv::TearDown();
  }

  void WriteTable(Localize language, const std::string& text) {
    // TablePath carries no extension, so it is added here.
    const auto path = std::filesystem::path(resources) / (LanguageSetting::TablePath(language) + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void SetDeviceLanguage(const std::string& code) {
    dynamic_cast<Engine::HeadlessDevice&>(Engine::Device()).SetSystemLanguage(code);
  }
  bool ErrorMentions(const std::string& part) const {
    for (const auto& error : errors) {
      if (error.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::string resources;
  std::vector<std::string> errors;
};
