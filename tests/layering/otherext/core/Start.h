#pragma once
// The probe: an inline file of the core carries the include up into the connection layer.
#include "core/Start.inl"
