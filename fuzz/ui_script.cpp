// A UI script of the desktop client: every line parsed, every number checked.
#include <cstdint>
#include <string>
#include <string_view>

#include "ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  ParseScript({reinterpret_cast<const char*>(data), size}, error);
  return 0;
}
