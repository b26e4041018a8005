#pragma once
#include "platform/engine/Event.h"

namespace Quillory::Clans {

// Stands for the notice about leaving a clan, which is not built: it logs where it would show.
class ClanExitWatcher {
public:
    ClanExitWatcher();
    ~ClanExitWatcher();
    ClanExitWatcher(const ClanExitWatcher&) = delete;
    ClanExitWatcher& operator=(const ClanExitWatcher&) = delete;

private:
    static void NotBuilt();
    Engine::Event<>::Token changed_ = 0;
    Engine::Event<>::Token deleted_ = 0;
    Engine::Event<>::Token left_ = 0;
};

}  // namespace Quillory::Clans
