#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Service.h"

namespace Quillory {

// What the battle-pass tasks read of the battle pass's chosen season, and its season events.
// Without the battle pass there is no season and no event is ever raised.
class IBattlePassSeason : public Engine::Service {
public:
    static constexpr const char* kProvider = "Quillory::BattlePassModule";

    virtual bool HasSeason() { return false; }
    virtual bool IsSeasonStarted() { return false; }
    virtual int64_t StartTime() { return 0; }
    virtual int32_t SeasonNumber() { return 0; }
    virtual std::string SeasonName() { return {}; }
    virtual Engine::Event<>& SeasonStarted() { return started_; }
    virtual Engine::Event<>& SeasonEnded() { return ended_; }
    virtual Engine::Event<>& SeasonChanged() { return changed_; }

private:
    Engine::Event<> started_;
    Engine::Event<> ended_;
    Engine::Event<> changed_;
};

}  // namespace Quillory
