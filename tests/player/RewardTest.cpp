/*
 * Covers rewards from crediting to display and saving, and the daily records that renew by date. A
 * reward list is credited through the facade entry by entry, and its JSON form keeps just what is
 * needed to credit it again. Daily records are tested through a small derived type whose counter
 * shows whether a record was renewed or kept.
 */
#include <memory>

#include "PlayerCoreFixture.h"
#include "core/GameUtil.h"
#include "core/RewardItem.h"
#include "core/RewardItemSave.h"
#include "player/BaseDataManagerSave.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vandrel::Game::Common::EGameEvent;

namespace {

using RewardTest = PlayerCoreTest;

TEST_F(RewardTest, GainRewardCreditsEachEntryInOrderAsItsOwnChange) {
  CaptureLogErrors();
  // Gets the player once before recording starts, so nothing that its creation sends can end up in
  // the list.
  Player();
  Record({EGameEvent::eGameEvent_MaterialItemNumberChanged});

  Player().GainReward(RewardItemList());
  EXPECT_THAT(events, IsEmpty());

  Player().GainReward(RewardItemList({{MaterialItemType::Coin, 30},
                                      {MaterialItemType::Jewel, 1},
                                      {MaterialItemType::Coin, 12},
                                      {MaterialItemType::Gem, 5}}));
  EXPECT_EQ(Player().CoinNumber(), 42);
  EXPECT_EQ(Player().GemNumber(), 5);
  // Four entries give four events: the two coin entries are not merged (30 + 12 = 42), and the
  // unsupported jewel announces as well. Its error does not stop the entries after it.
  EXPECT_EQ(events.size(), 4u);
  EXPECT_THAT(logErrors, ElementsAre("AddMaterialItem Error: Not Supported Material Item!"));
}

TEST(RewardItemTest, IconPathsByMaterial) {
  // Icons lie in two folders, depending on the material. A material without an icon of its own
  // gives an empty path.
  const std::pair<MaterialItemType, const char*> cases[] = {
      {MaterialItemType::Coin, "Textures/Items/Icon_Coin"},
      {MaterialItemType::Booster, "Textures/Items/Icon_Booster"},
      {MaterialItemType::JewelKey, "Textures/Icon/Material/Icon_JewelKey"},
      {MaterialItemType::SecretStoneSS, "Textures/Icon/Material/Icon_SecretStoneSS"},
      {MaterialItemType::Jewel, ""},
      {MaterialItemType::ArenaEntry, "Textures/Icon/Material/Icon_ArenaEntry"},
      {MaterialItemType::HeroItem, ""},
  };
  for (const auto& [type, path] : cases) EXPECT_EQ(RewardItem(type, 1).GetIconPath(), path) << EnumText(type);

  RewardItem special(MaterialItemType::Gem, 1);
  // The special path replaces the one derived from the material, while IconName still follows the
  // material.
  special.isSpecial = true;
  special.specialIconPath = "Textures/UI/ItemGrade_S";
  EXPECT_EQ(special.GetIconPath(), "Textures/UI/ItemGrade_S");
  EXPECT_EQ(special.IconName(), "Icon_Gem");
}

TEST(RewardItemTest, OnlyMaterialAndNumberAreSaved) {
  RewardItem entry(MaterialItemType::Gem, 50);
  entry.isSpecial = true;
  entry.specialIconPath = "Textures/UI/ItemGrade_S";
  entry.specialItemGrade = ItemGrade::S;
  RewardItemList list({entry});
  list.AddRewards({{MaterialItemType::Coin, 7}});

  const Json json = list;
  // These key names and enum numbers are the saved format; changing one would make existing saves
  // unreadable or give other materials.
  EXPECT_EQ(json, Json::parse(R"({"rewardItems":[{"rewardItemType":2,"number":50},
                                                  {"rewardItemType":1,"number":7}]})"));
  const auto back = json.get<RewardItemList>();
  ASSERT_EQ(back.Count(), 2);
  EXPECT_FALSE(back.rewardItems[0].isSpecial);
  EXPECT_TRUE(back.rewardItems[0].specialIconPath.empty());
  EXPECT_EQ(back.rewardItems[1].rewardItemType, MaterialItemType::Coin);
  EXPECT_EQ(back.rewardItems[1].number, 7);
}

// A daily record with a counter of its own, as the daily records extend it.
struct DailyRolls : DailyInfo {
  void CreateInit() override {
    DailyInfo::CreateInit();
    // Differs from the member's default of 0, so a value of 3 proves that CreateInit ran.
    freeRolls = 3;
  }
  int freeRolls = 0;
};

using DailyInfoTest = TestEnv;

TEST_F(DailyInfoTest, ARecordOfAnotherLocalDateIsReplacedOnFirstUse) {
  SetLocalTime(2026, 3, 10, 23, 59, 0);
  std::unique_ptr<DailyRolls> record;
  // Starts from a null pointer: the call creates the record and returns true, as for an outdated
  // one.
  EXPECT_TRUE(RenewDailyInfo(record));
  EXPECT_EQ(record->DateString, "2026-03-10");
  EXPECT_EQ(record->freeRolls, 3);

  record->freeRolls = 0;
  // Same date: the record is kept, and so are the rolls already spent.
  EXPECT_FALSE(RenewDailyInfo(record));
  EXPECT_EQ(record->freeRolls, 0);

  AdvanceClockSeconds(60);  // past local midnight
  EXPECT_TRUE(RenewDailyInfo(record));
  EXPECT_EQ(record->DateString, "2026-03-11");
  EXPECT_EQ(record->freeRolls, 3);

  SetLocalTime(2026, 3, 9, 12);  // the device's date moved backwards
  // An earlier date renews as well, since any difference counts, not only a later day.
  EXPECT_TRUE(RenewDailyInfo(record));
  EXPECT_EQ(record->DateString, "2026-03-09");
  EXPECT_EQ(record->DateString, GameUtil::TodayDateString());
}

TEST(DailyInfoSaveTest, TheDateIsSavedAsDataString) {
  DailyInfo info;
  info.DateString = "2026-01-05";
  // The saved key is spelled differently from the field, and both directions depend on that
  // spelling.
  EXPECT_EQ(Json(info), Json::parse(R"({"DataString":"2026-01-05"})"));
  EXPECT_EQ(Json::parse(R"({"DataString":"2025-12-31"})").get<DailyInfo>().DateString, "2025-12-31");
}

}  // namespace
