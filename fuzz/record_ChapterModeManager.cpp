// The ChapterModeManager record file read through the save store.
#include "FuzzInputs.h"
#include "modes/ChapterModeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadRecordInput<ChapterModeManager>({reinterpret_cast<const char*>(data), size});
  return 0;
}
