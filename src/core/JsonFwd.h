#pragma once
#include <nlohmann/json_fwd.hpp>

// The JSON tree's name for headers that only pass it along; code that builds,
// reads or writes one includes core/Json.h, which also holds the number rules
// every reader must see.
using Json = nlohmann::ordered_json;
