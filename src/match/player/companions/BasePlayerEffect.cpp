#include "match/player/companions/BasePlayerEffect.h"

#include "platform/engine/GameObject.h"

namespace Quillory::Match {

void TurnObjOnPlayerEffect::Play() {
    if (objectToTurnOn) objectToTurnOn->SetActive(true);
}

void TurnObjOnPlayerEffect::Stop() {
    if (objectToTurnOn) objectToTurnOn->SetActive(false);
}

}  // namespace Quillory::Match
