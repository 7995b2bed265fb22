#include "modes/CellPos.h"

namespace Vandrel::QM::Core {}  // namespace Vandrel::QM::Core
