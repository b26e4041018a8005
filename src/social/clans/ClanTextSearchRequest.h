#pragma once
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "social/clans/ClanListRequest.h"

namespace Quillory::Clans {

// Searches clans by a text (name or id).
class ClanTextSearchRequest : public ClanListRequest {
public:
    struct Statics {
        Engine::Event<const ClanList&> ClansFound;
        Engine::Event<const std::string&> Failed;
    };
    static Engine::Event<const ClanList&>& ClansFound();
    static Engine::Event<const std::string&>& Failed();

    ClanTextSearchRequest();
    void Search(const std::string& text);

protected:
    void RaiseFound(const ClanList& clans) override { ClansFound().Raise(clans); }
    void RaiseFailed(const std::string& reason) override { Failed().Raise(reason); }
};

}  // namespace Quillory::Clans
