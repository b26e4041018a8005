#pragma once
#include "matchbase/GameMode.h"
#include "platform/engine/Service.h"

namespace Quillory::Modes {

// What the player chose to play and how this build plays it.
class IModeSelection : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    virtual bool IsDemoBuild() { return false; }
    virtual Match::GameMode CurrentMode() { return Match::GameMode::None; }
    // The selection's BrSpecificSpawn.
    virtual bool SpecificSpawn() { return false; }
    // The selection's TestBotsMap.
    virtual bool TestBotsMap() { return false; }
};

}  // namespace Quillory::Modes
