// The tests' precompiled headers: the common ones and GoogleTest (see PrecompiledHeaders.h).
#pragma GCC system_header
#include "PrecompiledHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
