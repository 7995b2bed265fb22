// A configuration table: the JSON container and every cell through the typed readers.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadConfigTableInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
