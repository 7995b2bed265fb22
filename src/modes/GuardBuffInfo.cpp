#include "modes/GuardBuffInfo.h"

