// The MissionManager record file read through the save store.
#include "FuzzInputs.h"
#include "economy/MissionManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadRecordInput<Vandrel::QM::Core::MissionManager>({reinterpret_cast<const char*>(data), size});
  return 0;
}
