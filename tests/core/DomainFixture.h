#pragma once
#include "core/ConfigLoader.h"
#include "testsupport/TestEnv.h"

// Small hero tables with known values (tests/data/domain): level 1 has
// Health 100, Attack 20, Defense 10 and 0.05 for every special attribute;
// level 12 Health 1530; Mage scales Health 1.2, Attack 0.8, Defense 0.9 and
// its normal-attack cool-down 1.1; every class skill is 8 s with "2,3"
// (the Warlock's "2,3,1").
class DomainTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    Engine::Res().SetRoot(CHESTBOUND_SOURCE_DIR "/tests/data/domain");
  }
  void TearDown() override {
    ConfigLoader::Reset();
    TestEnv::TearDown();
  }
};
