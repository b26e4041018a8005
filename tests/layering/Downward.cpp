// Compiles: the catalogue sees the data layer and the engine below it.
#include "platform/engine/World.h"
#include "progress/catalog/ItemParams.h"
#include "progress/data/MemberTable.h"
