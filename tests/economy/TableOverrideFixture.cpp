// The growth tests' fixture (the build's data with single tables replaced),
// built into this program as well.
#include "growth/TableOverrideFixture.cpp"
