#pragma once
// The interface sits with the match base, so that the abilities below the kit implement it too.
#include "matchbase/ICombatParametersHolder.h"
