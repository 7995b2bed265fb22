#pragma once
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/FacadeFixture.h"

// One chest level of the treasure table, as its cell texts.
struct TreasureRow {
  std::array<std::string, 8> odds{"0.5", "0.3", "0.2", "0", "0", "0", "0", "0"};
  int orderCount = 2;
  int orderCost = 100;
  std::string upgradeTimeCost = "900";
};

// The build's data, but with a treasure table the test writes (by default
// odds 0.5/0.3/0.2, two orders of 100 x level coins, 900 s; level 30 also has
// 0.1 of UR, taken from D). Events are recorded by name, without the
// "eGameEvent_" prefix; the payload follows a colon ("PlaySound:SellHero",
// "EquipNewItem:Mage").
class PlayerCoreTest : public FacadeTest {
 protected:
  void SetUp() override;

  static TreasureRow DefaultTreasureRow(int lv);
  // Writes the rows of levels 1 to 30 and makes the tables load afresh.
  void WriteTreasureTable(const std::function<TreasureRow(int lv)>& row);

  void Listen(Vandrel::Game::Common::EGameEvent event) override;
};

// A hero of the given class and grade, level 1, with these attributes.
std::shared_ptr<Vandrel::QM::Core::Item> MakeHero(Vandrel::QM::Core::ItemType type, Vandrel::QM::Core::ItemGrade grade,
                                                  const Vandrel::QM::Core::AttributeMap& attributes);
