#pragma once
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/World.h"
#include "social/clans/ClanListRequest.h"

namespace Quillory::Clans {

// A clan list request's own pair of per-world events: one type of each request, so that a search's
// listeners do not hear the suggestions' replies.
template <class Request>
class ClanListRequestEvents : public ClanListRequest {
public:
    struct Statics {
        Engine::Event<const ClanList&> ClansFound;
        Engine::Event<const std::string&> Failed;
    };
    static Engine::Event<const ClanList&>& ClansFound() { return S().ClansFound; }
    static Engine::Event<const std::string&>& Failed() { return S().Failed; }

protected:
    using ClanListRequest::ClanListRequest;
    void RaiseFound(const ClanList& clans) override { ClansFound().Raise(clans); }
    void RaiseFailed(const std::string& reason) override { Failed().Raise(reason); }

private:
    static Statics& S() { return Engine::World::Current().Get<Statics>(); }
};

}  // namespace Quillory::Clans
