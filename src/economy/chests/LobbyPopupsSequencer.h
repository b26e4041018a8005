#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

namespace Quillory {

// Shows what wants to take over the lobby one after another: the chests owned but not opened, a
// due level-up, then the distribute-cards window; never while another of these screens is up.
// Static state per world, prepared once at start-up.
class LobbyPopupsSequencer {
public:
    struct Links {
        // The trophy-road season views hold the sequence back while shown.
        std::function<bool()> trophyRoadViewsShown;
    };
    struct Statics {
        int64_t lastRequestFrame = -1;
        Engine::RoutineHandle startRoutine;
        Engine::RoutineHandle sequenceRoutine;
        bool prepared = false;
        Links links;
    };

    static Links& GetLinks();
    // Requests a sequence on every item change, level-up window closing and lobby shown.
    static void Prepare();
    static bool CanShowPopups();
    static void RequestSequence();
    static bool IsRunning();

private:
    static Engine::Routine StartRoutine();
    static Engine::Routine SequenceRoutine();
};

}  // namespace Quillory
