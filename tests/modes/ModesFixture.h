#pragma once
#include <gmock/gmock.h>

#include "testsupport/FacadeFixture.h"

// The build's tables, except that every elite level prices its quick wins of
// a day at 0, 10 and 20 gems. A guard offer is recorded with its size
// ("GuardModeShowChangeBuff:3").
class ModesTest : public FacadeTest {
 protected:
  void SetUp() override;
  void Listen(Vandrel::Game::Common::EGameEvent event) override;
};
