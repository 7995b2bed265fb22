#include "modes/GuardBuffInfo.h"
