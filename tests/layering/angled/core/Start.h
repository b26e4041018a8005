#pragma once
// The probe: the core reaching up into the connection layer with angle brackets.
#include <net/Connection.h>
