// Must not compile: the progress data layer sits below the item catalogue.
#include "progress/catalog/ItemParams.h"
#include "progress/data/MemberTable.h"
