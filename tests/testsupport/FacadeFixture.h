#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Json.h"
#include "player/PlayerManager.h"
#include "testsupport/TestEnv.h"

// The build's data with its files linked one by one into a folder of the
// test's own, so that single tables can be replaced, and a facade created on
// first use. Tips are recorded in presentation; watched events are recorded
// by name without the "eGameEvent_" prefix.
class FacadeTest : public TestEnv {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the table at "Config/<path>.json" (path like "Jewel/Attributes_Jewels")
  // and makes the tables load afresh.
  void WriteTable(const std::string& path, const Json& rows);
  // The table at "Config/<path>.json" as the build ships it.
  Json ShippedTable(const std::string& path) const;

  PlayerManager& Player();
  // Tears the facade down (it saves) and creates a new one, as a restart.
  PlayerManager& RestartPlayer();
  // Where the save store keeps a record.
  std::string SaveFilePath(const std::string& key) const;
  // A record as the save store reads it back; null when there is none.
  static Json SavedRecord(const std::string& key);
  static void WriteSavedRecord(const std::string& key, const Json& record);

  // Starts recording these events (the facade's teardown drops the recorders).
  void Record(std::initializer_list<Vandrel::Game::Common::EGameEvent> watched);
  // Switches the debug log on and keeps its error lines.
  void CaptureLogErrors();

  RecordingPresentation presentation;
  std::vector<std::string> events;
  std::vector<std::string> logErrors;
  std::string tableRoot;

  // Records one watched event; fixtures whose events carry a payload that the
  // tests compare override it.
  virtual void Listen(Vandrel::Game::Common::EGameEvent event);

 private:
  // Every record whose slot counted no change since it was saved still has
  // its saved text.
  void ExpectEveryChangeCounted() const;

  std::unique_ptr<PlayerManager> player_;
};

// The short name under which an event is recorded.
std::string RecordedName(Vandrel::Game::Common::EGameEvent event);
