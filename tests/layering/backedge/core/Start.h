#pragma once
// The probe: the core reaching up into the connection layer.
#include "net/Connection.h"
