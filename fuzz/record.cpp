// A record file read through the save store; the input's first line names the
// record by its file key.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadRecordInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
