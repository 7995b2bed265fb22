// The GuardModeManager record file read through the save store.
#include "FuzzInputs.h"
#include "modes/GuardModeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadRecordInput<GuardModeManager>({reinterpret_cast<const char*>(data), size});
  return 0;
}
