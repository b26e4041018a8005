#pragma once
// The probe: the core reaching up into the connection layer by a path next to it.
#include "../net/Connection.h"
