// Must not compile: the engine sits below the core and does not see its headers.
#include "core/tools/TagSet.h"
#include "platform/engine/World.h"
