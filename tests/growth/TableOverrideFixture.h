#pragma once
#include "testsupport/FacadeFixture.h"

// The build's data with single tables replaced by ones the test writes.
using TableOverrideTest = FacadeTest;
