#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/JsonFwd.h"

class PlayerManager;

// One of the player's saved records, with what the facade, the simulator's
// checks and the reliability tests do with it.
struct PlayerRecord {
  // The record's file key.
  const char* key;
  // Where it stands in the order of a save.
  int saveOrder;
  // Sets the facade's record from the JSON of its file. Throws a ConfigError
  // for a table that does not load, another exception for a file that does
  // not hold the record.
  void (*read)(PlayerManager& player, const Json& json);
  void (*setDefault)(PlayerManager& player);
  // Runs right after the record loads, with every record before it loaded.
  void (*afterLoad)(PlayerManager& player);
  // The record's save text.
  std::string (*text)(const PlayerManager& player);
  std::uint64_t (*changes)(const PlayerManager& player);
  // The save text of the default record.
  std::string (*defaultText)();
  // The save text of the record that a save text reads as; nullopt when it
  // does not read.
  std::optional<std::string> (*reread)(std::string_view text);
};

// In load order.
std::span<const PlayerRecord> PlayerRecords();
// The same records in save order.
std::span<const PlayerRecord* const> PlayerRecordsInSaveOrder();
// nullptr for a key that no record has.
const PlayerRecord* FindPlayerRecord(std::string_view key);
