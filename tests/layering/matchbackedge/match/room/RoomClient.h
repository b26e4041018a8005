#pragma once
// The probe: the realtime room reaching up into the game controller.
#include "match/scene/GameController.h"
