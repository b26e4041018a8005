/*
 * Asks the cat markers for their count of new cats and re-checks on their change event, ignoring
 * the number it carries.
 */
#include "tutorial/GameConditionHasNewCat.h"

#include "ui/markers/CatNewMarkers.h"

namespace Quillory {

bool GameConditionHasNewCat::IsFulfilled() const {
    return Markers::CatNewMarkers::NewCatsCount() > 0;
}

void GameConditionHasNewCat::StartWatching() {
    StopListening();
    Listen(Markers::CatNewMarkers::Changed(), [this](int32_t) { Check(); });
}

}  // namespace Quillory
