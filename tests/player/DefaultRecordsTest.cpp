/*
 * Starts a new player and compares the level, equipment and chest records on disk with their
 * expected defaults, read through a second store.
 */
#include "PlayerCoreFixture.h"
#include "persistence/LocalUserDataAccesser.h"

namespace {

using DefaultRecordsTest = PlayerCoreTest;

// What a fresh start writes, read back as the save store decrypts it.
TEST_F(DefaultRecordsTest, AFreshStartWritesTheDefaultsOfLevelEquipmentAndChest) {
  Player();
  LocalUserDataAccesser store(1);
  const auto record = [&store](const char* key) {
    const auto text = store.ReadRecordText(key);
    EXPECT_TRUE(text) << key;
    // The empty object keeps the parse from throwing on empty text once the missing record has
    // been reported by its key.
    return Json::parse(text.value_or("{}"));
  };

  const Json base = record("BaseDataManager");
  EXPECT_EQ(base["playerLv"], 1);
  EXPECT_EQ(base["playerExp"], 0);
  EXPECT_EQ(base["chestNum"], 100);
  EXPECT_EQ(base["coinNum"], 0);
  EXPECT_EQ(base["ArenaEntry"], 0);
  // Five members are checked by name; the count makes a member added or dropped elsewhere fail
  // here too.
  EXPECT_EQ(base.size(), 16u);

  EXPECT_EQ(record("ItemManager"), Json::parse(R"({"equipedItems":{}})"));

  const Json chest = record("TreasureManager");
  EXPECT_EQ(chest["treasureLv"], 1);
  EXPECT_EQ(chest["sumWeight"], 1000);
  // C starts at 501, right after the first 500 of 1000 that D's probability of 0.5 below amounts
  // to.
  EXPECT_EQ(chest["genGradeDict"]["C"], Json::parse(R"({"Item1":501,"Item2":800})"));
  const Json& track = chest["upgradeInfo"];
  EXPECT_EQ(track["genGradeProbablityDict"]["D"], 0.5);
  EXPECT_EQ(track["genGradeProbablityNextLvDict"]["B"], 0.2);
  EXPECT_EQ(track["orderCount"], 2);
  EXPECT_EQ(track["purchasedOrderCount"], 0);
  EXPECT_EQ(track["isUpgrading"], false);
  EXPECT_EQ(track["isMaxLv"], false);
}

}  // namespace
