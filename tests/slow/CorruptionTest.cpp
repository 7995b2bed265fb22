// Each record file of a late-game player damaged in many ways: the game
// starts, keeps the damaged file aside, starts that record from its default
// and leaves the other records alone. Values that read but that the rules
// never produce do not crash the game either.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "SaveFaultFixture.h"
#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "economy/StoreInfoManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "modes/ChapterModeManager.h"
#include "modes/EliteModeManager.h"
#include "persistence/FileSignUtil.h"
#include "persistence/LocalUserDataAccesser.h"
#include "player/BaseDataManager.h"
#include "player/ItemManager.h"
#include "player/PlayerRecords.h"
#include "player/TreasureManager.h"

using namespace reliability;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::MaterialItemType;
namespace Core = Vandrel::QM::Core;

namespace {

// Encrypts with the game's own key, so a changed record decrypts normally and it is the content
// that gets tested.
std::string Encrypt(const std::string& text) {
  return std::string(AsText(FileSignUtil::EncryptBytesToBytes_Aes(AsBytes(text), FileSignUtil::aesKey())));
}

// Works on a copy of the key, so the game's own stays as it is. XOR with a value other than zero
// always changes the byte, whatever it was.
std::string EncryptWithAnotherKey(const std::string& text) {
  std::vector<std::uint8_t> key = FileSignUtil::aesKey();
  key[0] ^= 0x5a;
  return std::string(AsText(FileSignUtil::EncryptBytesToBytes_Aes(AsBytes(text), key)));
}

// Every number of the tree as text.
void NumbersToStrings(Json& json) {
  if (json.is_number()) {
    // Turns 12 into "12" in place, keeping the names and the nesting. Booleans, nulls and existing
    // strings stay as they are.
    json = json.dump();
  } else if (json.is_structured()) {
    for (auto& child : json) NumbersToStrings(child);
  }
}

// The record with its first member that is not text replaced.
std::string WithFirstNonTextMember(const std::string& text, const std::string& replacement) {
  Json json = *ParseRecordText(text);
  for (auto& [name, value] : json.items()) {
    // Text members are passed over because a long string put there would still be of the right
    // type and would not damage the record.
    if (value.is_string()) continue;
    std::string out = DumpJson(json);
    // Works on the dumped text, so a replacement nested 10,000 deep never has to be built as a
    // tree. It relies on DumpJson writing no blanks around the colon.
    const std::string member = "\"" + name + "\":" + DumpJson(value);
    const std::size_t at = out.find(member);
    // The value begins after the name, its two quotes and the colon. In {"coinNum":5} the member
    // is found at 1, the name has 7 characters, so the value starts at 1 + 7 + 3 = 11 and is 11 -
    // 7 - 3 = 1 long.
    return out.replace(at + name.size() + 3, member.size() - name.size() - 3, replacement);
  }
  // A record with nothing but text members comes back unchanged.
  return text;
}

// The record's plain members, with each list and map cut to its size: what a
// default is apart from the enemies a default chapter rolls.
std::string Outline(const std::string& text) {
  const auto json = ParseRecordText(text);
  // The marker cannot equal an outline, so the comparison fails with a readable message; the cut
  // keeps a huge file out of the log.
  if (!json) return "(not a record) " + text.substr(0, 100);
  Json outline = Json::object();
  // {"a":[1,2],"b":3} becomes {"a":2,"b":3}.
  for (const auto& [name, value] : json->items()) outline[name] = value.is_structured() ? Json(value.size()) : value;
  return DumpJson(outline);
}

// A damaged file: its content from the file as saved and from the record's text.
struct Damage {
  // The name goes into the trace of a failure. make gets both forms of the record: cuts and flips
  // work on the encrypted bytes, while changes of content start from the plain text and encrypt
  // again.
  std::string name;
  std::function<std::string(const std::string& file, const std::string& text)> make;
};

// Sixteen kinds of damage. The cuts, the flips and the wrong key spoil the encryption; most of the
// later ones decrypt well and have to be refused by what they contain.
std::vector<Damage> Damages() {
  std::vector<Damage> damages;
  // AES works in blocks of 16 bytes: 1 and 15 leave less than a block, 16 exactly one. The lambda
  // captures keep by value because it is called long after the loop has ended.
  for (const std::size_t keep : {std::size_t{1}, std::size_t{15}, std::size_t{16}}) {
    damages.push_back({"truncated to " + std::to_string(keep) + " bytes",
                       [keep](const std::string& file, const std::string&) { return file.substr(0, keep); }});
  }
  damages.push_back({"truncated to half", [](const std::string& file, const std::string&) {
                       // The whole-number division comes first, so the cut falls on a block
                       // boundary at or below the middle: 1,616 bytes give 50 * 16 = 800. The
                       // length alone therefore does not give the damage away.
                       return file.substr(0, file.size() / 32 * 16);
                     }});
  // Leaves the last block one byte short, whereas the next damage removes a block entirely and
  // keeps the length a multiple of 16.
  damages.push_back({"last byte cut off",
                     [](const std::string& file, const std::string&) { return file.substr(0, file.size() - 1); }});
  damages.push_back({"last block cut off",
                     [](const std::string& file, const std::string&) { return file.substr(0, file.size() - 16); }});
  for (const double at : {0.0, 0.5, 1.0}) {
    damages.push_back({"byte flipped at " + std::to_string(static_cast<int>(at * 100)) + "%",
                       [at](std::string file, const std::string&) {
                         // The factor is size - 1, so 1.0 hits the last byte and not the one past
                         // it: in 1,600 bytes the positions are 0, 799 and 1,599. XOR with 0xff
                         // turns all eight bits, so the byte always changes. The parameter is a
                         // copy, and the saved bytes stay whole.
                         file[static_cast<std::size_t>(at * static_cast<double>(file.size() - 1))] ^= 0xff;
                         return file;
                       }});
  }
  damages.push_back({"zero length", [](const std::string&, const std::string&) { return std::string(); }});
  damages.push_back(
      {"wrong key", [](const std::string&, const std::string& text) { return EncryptWithAnotherKey(text); }});
  // Decrypts and parses without trouble; only the outer shape is wrong.
  damages.push_back({"a list instead of an object",
                     [](const std::string&, const std::string& text) { return Encrypt("[" + text + "]"); }});
  // The names and the nesting are right, so only the types of the values can tell.
  damages.push_back({"strings where numbers belong", [](const std::string&, const std::string& text) {
                       Json json = *ParseRecordText(text);
                       NumbersToStrings(json);
                       return Encrypt(DumpJson(json));
                     }});
  damages.push_back({"a 10 MB string", [](const std::string&, const std::string& text) {
                       // 10 << 20 is 10,485,760 characters, with the quotes that make them a JSON
                       // string.
                       const std::string huge = fmt::format("\"{}\"", std::string(10 << 20, 'x'));
                       return Encrypt(WithFirstNonTextMember(text, huge));
                     }});
  // The brackets balance, so this is valid JSON, and a reader that recursed without a limit could
  // run out of stack.
  damages.push_back({"nesting 10,000 deep", [](const std::string&, const std::string& text) {
                       return Encrypt(
                           WithFirstNonTextMember(text, std::string(10'000, '[') + std::string(10'000, ']')));
                     }});
  // Not encrypted, and not an object either once it is read as plain text.
  damages.push_back(
      {"plain JSON of a list", [](const std::string&, const std::string& text) { return "[" + text + "]"; }});
  return damages;
}

// Keeps the late-game folder in memory and writes it back before each try, so the expensive player
// is set up once for a test and one try leaves nothing for the next.
class CorruptionTest : public SaveFaultTest {
 protected:
  void SetUp() override {
    // The base has to set up the folder first, or the snapshot below would hold nothing.
    SaveFaultTest::SetUp();
    pristine = Files();
  }

  // The player's folder as the late-game player left it, with one file replaced.
  void Restore(const std::string& name, const std::string& content) {
    // Everything goes, also files the saved player did not have: a copy kept aside by the try
    // before would otherwise pass for one made by this try.
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    for (const auto& [file, bytes] : pristine) {
      // The stream is a temporary and closes at the end of the statement, so each file is complete
      // before the next begins and before the game starts. A name that is not among the saved
      // files would replace nothing.
      std::ofstream(Folder() / file, std::ios::binary) << (file == name ? content : bytes);
    }
  }

  // Reads the record from disk and not from a live player, so it shows what has really been
  // written. The fallback is no record, and Outline reports it as such.
  std::string RecordText(const std::string& key) {
    LocalUserDataAccesser store(1);
    return store.ReadRecordText(key).value_or("(no record)");
  }

  // The late-game folder with the record of key changed as its JSON; returns the record's file name.
  std::string RestoreChanged(const std::string& key, const std::function<void(Json&)>& change) {
    // Read before Restore, which empties the folder.
    Json json = *ParseRecordText(RecordText(key));
    change(json);
    const std::string name = key + ".json";
    Restore(name, Encrypt(DumpJson(json)));
    return name;
  }

  // Starts the game and uses what the odd values touch: chests and their
  // upgrade, jewels, relics, a battle, a save. Nothing may crash; what the
  // odd state refuses is no matter here, so the refusals are not looked at.
  void StartAndPlay() {
    // A start of its own, so the values are loaded from the file and not left over from an earlier
    // player.
    PlayerManager player;
    ASSERT_TRUE(player.IsLive());
    for (const MaterialItemType material : {MaterialItemType::Coin, MaterialItemType::Gem, MaterialItemType::Chest,
                                            MaterialItemType::Booster, MaterialItemType::AncientDebris}) {
      // Enough of each material that what follows is not turned down merely for want of it.
      player.AddMaterialItem(material, 100'000);
    }
    for (int i = 0; i < 5; ++i) {
      // Opening a chest may yield nothing, and then there is nothing to equip.
      if (const auto item = player.OpenChest()) player.EquipItem(item);
    }
    static_cast<void>(player.PurchaseTreasureOrder());
    static_cast<void>(player.UpgradeTreasure());
    player.GetNeedMaxBooster();
    // Loops over a copy of the list, so an operation that changes the player's list cannot
    // invalidate the iteration. The relics below are copied for the same reason.
    for (const auto& jewel : std::vector(player.Jewels())) {
      static_cast<void>(player.EquipJewel(jewel->InventoryId));
      static_cast<void>(player.DisattachJewel(jewel->InventoryId));
    }
    player.JewelAutoEquip();
    for (const Core::RelicObject& relic : std::vector(player.AllRelics())) {
      static_cast<void>(player.UnlockRelic(relic.relicType));
      static_cast<void>(player.UpgradgeRelic(relic.relicType));
      player.EquipRelic(relic.relicType, 0);
    }
    player.RefreshAttributes();
    UIBattleDirector director;
    HeadlessBattle::Run(director, BattleMode::ChapterMode, 120.0);
    // The one result that must be good: whatever was refused before, the state can still be
    // written.
    EXPECT_TRUE(player.SaveData());
  }

  // File name to bytes, taken once in SetUp and only read afterwards.
  std::map<std::string, std::string> pristine;
};

}  // namespace

TEST_F(CorruptionTest, ADamagedRecordIsKeptAsideAndStartsFromItsDefaultAndTheOthersStay) {
  // Built once and used for each record, since a damage gets the file and the text only when it is
  // made.
  const auto damages = Damages();
  int tried = 0;
  for (const PlayerRecord& record : PlayerRecords()) {
    const std::string name = std::string(record.key) + ".json";
    // Stops here for a record without a file, since at() below would throw.
    ASSERT_TRUE(pristine.contains(name)) << name;
    // Taken before the file is first damaged; afterwards there would be no text to read.
    const std::string text = RecordText(record.key);
    for (const Damage& damage : damages) {
      SCOPED_TRACE(name + ", " + damage.name);
      // Made from the saved bytes and not from the file on disk, so damages do not add up.
      const std::string damaged = damage.make(pristine.at(name), text);
      Restore(name, damaged);
      // Only what this start logs may count.
      errors.clear();
      {
        PlayerManager player;
        ASSERT_TRUE(player.IsLive());
        // Compared while the player is alive, because its teardown may save and rewrite the other
        // files for good reasons. Up to here only the start has had a chance to touch them.
        const auto files = Files();
        for (const auto& [other, bytes] : pristine) {
          if (other != name) {
            EXPECT_EQ(files.at(other), bytes) << other << " is untouched";
          }
        }
        // The name ends in the time of the start, so it can be written out only while the test's
        // clock stands at that time.
        const std::string kept = name + ".unreadable-20260105-090000";
        if (damaged.empty()) {
          EXPECT_FALSE(files.contains(kept)) << "an empty file holds nothing to keep";
        } else {
          ASSERT_TRUE(files.contains(kept));
          EXPECT_EQ(files.at(kept), damaged) << "the damaged file is kept as it was";
          EXPECT_FALSE(errors.empty()) << "the loss is logged";
        }
        // The player is still alive, so the default must already have been written by the start
        // and not just be held in memory.
        EXPECT_EQ(Outline(RecordText(record.key)), Outline(record.defaultText()))
            << "the record starts from its default";
      }
      ++tried;
    }
  }
  // When the loops run to their end, the first number is the product of the other two.
  std::printf("%d damaged record files tried (%zu records, %zu kinds of damage)\n", tried, PlayerRecords().size(),
              damages.size());
}

// Odd values within the ranges: each is read as it is and the rules around
// it still hold.
TEST_F(CorruptionTest, OddValuesTheRangesAllowDoNotCrashTheGameNorLoseOtherRecords) {
  // change edits the record's JSON before the start; check runs on the started player and returns
  // a phrase for the printed line.
  struct Case {
    const char* what;
    std::string key;
    std::function<void(Json&)> change;
    std::function<std::string(PlayerManager&)> check;  // what the game does with it
  };
  const std::vector<Case> cases{
      {"a repeated jewel id", Core::JewelManager::UserDataKey,
       [](Json& json) {
         Json& jewels = json["Jewels"];
         // A failed ASSERT leaves only this lambda, so the test goes on with the record as it was
         // and the check reports it.
         ASSERT_GE(jewels.size(), 2u);
         // The second jewel takes the id of the first. Both are also unequipped, so the check can
         // see which one an operation by the id reaches.
         jewels[1]["InventoryId"] = jewels[0]["InventoryId"];
         jewels[0]["EquipState"] = jewels[1]["EquipState"] = 0;
       },
       [](PlayerManager& p) {
         const auto& jewels = p.Jewels();
         EXPECT_GE(jewels.size(), 2u);
         // An ASSERT returns nothing and so cannot stand in a lambda that returns a string; the
         // way out before the list is indexed is written by hand.
         if (jewels.size() < 2) return std::string("jewels lost");
         EXPECT_EQ(jewels[0]->InventoryId, jewels[1]->InventoryId) << "both are kept";
         const std::int32_t id = jewels[0]->InventoryId;
         EXPECT_TRUE(p.EquipJewel(id));
         EXPECT_TRUE(jewels[0]->IsEquipped());
         EXPECT_FALSE(jewels[1]->IsEquipped()) << "an operation by the id acts on the first";
         return fmt::format("both of {} jewels kept; equipping by the id equips the first only", jewels.size());
       }},
      {"a relic the table lacks", Core::RelicManager::UserDataKey,
       [](Json& json) {
         Json& relics = json["RelicInfo"];
         ASSERT_FALSE(relics.empty());
         // The entry keeps its other members; only its type points outside the table.
         relics[0]["RelicType"] = 999;
       },
       [](PlayerManager& p) {
         const auto unknown = static_cast<Core::RelicType>(999);
         EXPECT_NE(p.GetTargetRelic(unknown), nullptr) << "kept in the list as read";
         // Neither answer is asserted. Refused or done, the call has to return, and the outcome
         // goes into the printed line.
         const bool unlocked = p.UnlockRelic(unknown);
         const bool upgraded = p.UpgradgeRelic(unknown);
         p.EquipRelic(unknown, 0);
         return fmt::format("kept among {} relics; unlock {}, upgrade {}, equip ran", p.relicManager->Relics.size(),
                            unlocked ? "done" : "refused", upgraded ? "done" : "refused");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = RestoreChanged(c.key, c.change);
    errors.clear();
    // Declared outside the scope because it is printed after the player is gone.
    std::string outcome;
    {
      PlayerManager player;
      ASSERT_TRUE(player.IsLive());
      const auto files = Files();
      for (const auto& [other, bytes] : pristine) {
        if (other != name) {
          EXPECT_EQ(files.at(other), bytes) << other << " is untouched";
        }
      }
      // Comes after the files are compared, as it changes the player.
      outcome = c.check(player);
    }
    EXPECT_FALSE(Files().contains(name + ".unreadable-20260105-090000")) << "read, not kept aside";
    EXPECT_EQ(errors, std::vector<std::string>{}) << "nothing is logged as lost";
    StartAndPlay();
    // The errors were last cleared before the first start, so the count covers the play as well.
    std::printf("%s: %s; %s; %zu errors logged%s\n", c.what, outcome.c_str(),
                Files().contains(name + ".unreadable-20260105-090000") ? "kept aside" : "read", errors.size(),
                errors.empty() ? "" : (": " + errors.front()).c_str());
  }
}

// Values beyond the ranges the rules produce: each is brought into its range
// (or gives way to the table's) with one log line naming it, the repaired
// record is written, and the game plays on without crash or hang.
TEST_F(CorruptionTest, ValuesBeyondTheRulesAreBroughtIntoRangeAndSaved) {
  // change puts one value out of range, and check looks at what the game made of it after loading.
  struct Case {
    const char* what;
    std::string key;
    const char* field;  // named by the log line
    std::function<void(Json&)> change;
    std::function<void(PlayerManager&)> check;
  };
  // The return type is spelled out because a lambda would otherwise return a copy, and the edits
  // would never reach the record.
  const auto normalAttack = [](Json& json) -> Json& {
    return json["curLevelMonsters"][0]["allSkills"]["NormalAttack"];
  };
  const auto tableNormalAttack = [] { return Core::Skill(Core::SkillType::NormalAttack); };
  // Returns a copy of the attack of the first monster, for comparison with a skill built afresh
  // from its type.
  const auto monsterAttack = [](const PlayerManager& p) {
    return *p.ChapterLevelMonstersAttributes().at(0).NormalAttack();
  };
  // Most numbers go to the nearest bound: level 0 becomes 1, 101 becomes 100, chest level 99
  // becomes 30 and elite level 21 becomes 20. The values of a skill have no such bound to go to
  // and are taken from the table.
  const std::vector<Case> cases{
      {"a negative coin count", BaseDataManager::UserDataKey, "coinNum", [](Json& json) { json["coinNum"] = -500; },
       [](PlayerManager& p) { EXPECT_EQ(p.CoinNumber(), 0); }},
      {"player level 0", BaseDataManager::UserDataKey, "playerLv", [](Json& json) { json["playerLv"] = 0; },
       [](PlayerManager& p) { EXPECT_EQ(p.PlayerLv(), 1); }},
      {"player level 101", BaseDataManager::UserDataKey, "playerLv", [](Json& json) { json["playerLv"] = 101; },
       [](PlayerManager& p) { EXPECT_EQ(p.PlayerLv(), 100); }},
      {"a chest level of 99", TreasureManager::UserDataKey, "treasureLv", [](Json& json) { json["treasureLv"] = 99; },
       [](PlayerManager& p) { EXPECT_EQ(p.TreasureLv(), 30); }},
      {"elite level 0", EliteModeManager::UserDataKey, "levelID", [](Json& json) { json["levelID"] = 0; },
       [](PlayerManager& p) { EXPECT_EQ(p.EliteModeCurLevelID(), 1); }},
      {"elite level 21", EliteModeManager::UserDataKey, "levelID", [](Json& json) { json["levelID"] = 21; },
       [](PlayerManager& p) { EXPECT_EQ(p.EliteModeCurLevelID(), 20); }},
      {"relic level -1", Core::RelicManager::UserDataKey, "CurrentLevel",
       [](Json& json) { json["RelicInfo"][0]["CurrentLevel"] = -1; },
       [](PlayerManager& p) { EXPECT_EQ(p.AllRelics().at(0).CurrentLevel, 0); }},
      {"relic level -100000000", Core::RelicManager::UserDataKey, "CurrentLevel",
       [](Json& json) { json["RelicInfo"][0]["CurrentLevel"] = -100'000'000; },
       [](PlayerManager& p) { EXPECT_EQ(p.AllRelics().at(0).CurrentLevel, 0); }},
      {"a relic level above its cap", Core::RelicManager::UserDataKey, "CurrentLevel",
       [](Json& json) { json["RelicInfo"][0]["CurrentLevel"] = 100'000'000; },
       [](PlayerManager& p) { EXPECT_EQ(p.AllRelics().at(0).CurrentLevel, p.AllRelics().at(0).maxLevel); }},
      {"store renewal on 9999-12-31", Core::StoreInfoManager::UserDataKey, "ResetDataTime",
       [](Json& json) { json["ResetDataTime"] = "9999-12-31T00:00:00"; },
       [](PlayerManager& p) {
         // DateTime ends with the year 9999, so the date has to stay 400 days below the maximum
         // for later sums of days to fit.
         EXPECT_LE(p.storeInfoManager->ResetDataTime, DateTime::MaxValue.AddDays(-400));
         TimeSpan left;
         static_cast<void>(p.GetStoreCheckTime(left));  // the day after it is still a date
       }},
      {"a cool-down of 1e-45", ChapterModeManager::UserDataKey, "cdTime",
       [&](Json& json) { normalAttack(json)["cdTime"] = 1e-45; },
       [&](PlayerManager& p) { EXPECT_EQ(monsterAttack(p).cdTime, tableNormalAttack().cdTime); }},
      {"a skill parameter of -3e38", ChapterModeManager::UserDataKey, "parameters",
       [&](Json& json) { normalAttack(json)["parameters"] = Json::array({-3e38}); },
       [&](PlayerManager& p) { EXPECT_EQ(monsterAttack(p).parameters, tableNormalAttack().parameters); }},
      {"a monster's normal attack of no type", ChapterModeManager::UserDataKey, "allSkills",
       [&](Json& json) { normalAttack(json)["skillType"] = 0; },
       [&](PlayerManager& p) { EXPECT_EQ(monsterAttack(p).skillType, Core::SkillType::NormalAttack); }},
      {"a chapter level without its team", ChapterModeManager::UserDataKey, "curLevelMonsters",
       [](Json& json) { json["curLevelMonsters"] = Json::array(); },
       [](PlayerManager& p) { EXPECT_FALSE(p.ChapterLevelMonstersAttributes().empty()); }},
      {"an equipped hero without Health", ItemManager::UserDataKey, "alls",
       [](Json& json) { json["equipedItems"].begin().value()["heros"]["alls"].erase("Health"); },
       [](PlayerManager& p) {
         // The first slot is the one whose hero lost its Health in the change above; the missing
         // attribute reads as zero.
         const auto& hero = *p.EquipedItems().begin()->second->heroAttributes;
         EXPECT_EQ(hero.Health(), 0.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = RestoreChanged(c.key, c.change);
    errors.clear();
    {
      PlayerManager player;
      ASSERT_TRUE(player.IsLive());
      c.check(player);
    }
    // One repair makes exactly one line, even though the player has been checked and torn down by
    // now. It is an ASSERT because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back());
    // The quotes are part of the search, so a longer name that contains the field does not pass.
    EXPECT_NE(errors[0].find(std::string("\"") + c.field + "\""), std::string::npos) << errors[0];
    EXPECT_FALSE(Files().contains(name + ".unreadable-20260105-090000")) << "read, not kept aside";
    // Cleared so that the second start is judged alone: had the repair stayed in memory, loading
    // would find the bad value and log it again.
    errors.clear();
    { PlayerManager again; }
    EXPECT_EQ(errors, std::vector<std::string>{}) << "the repaired record was saved";
    StartAndPlay();
  }
}

TEST_F(CorruptionTest, AnEquippedItemTheTablesDoNotNameIsDropped) {
  const std::string name = std::string(ItemManager::UserDataKey) + ".json";
  Json json = *ParseRecordText(RecordText(ItemManager::UserDataKey));
  Json& slots = json["equipedItems"];
  ASSERT_FALSE(slots.empty());
  // Counted before the change, since the player must come up with exactly one item fewer.
  const std::size_t equipped = slots.size();
  // Only the name is changed, so the item is otherwise complete and the lookup in the tables is
  // what fails.
  slots.begin().value()["nameKey"] = "Nobody_9";
  Restore(name, Encrypt(DumpJson(json)));
  errors.clear();
  {
    PlayerManager player;
    EXPECT_EQ(player.EquipedItems().size(), equipped - 1);
  }
  ASSERT_EQ(errors.size(), 1u);
  // The line has to name the item, so that the log tells which one was lost.
  EXPECT_NE(errors[0].find("Nobody_9"), std::string::npos) << errors[0];
  // The game also has to play on with that slot empty.
  StartAndPlay();
}
