// The RuneManager record file read through the save store.
#include "FuzzInputs.h"
#include "growth/RuneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadRecordInput<Vandrel::QM::Core::RuneManager>({reinterpret_cast<const char*>(data), size});
  return 0;
}
