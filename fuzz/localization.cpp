// A localization table loaded as the English table, every text filled.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadLocalizationInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
