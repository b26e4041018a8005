#pragma once
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "social/clans/ClanListRequest.h"

namespace Quillory::Clans {

// Lists the clans the server suggests for a country.
class ClanSearchRequest : public ClanListRequest {
public:
    struct Statics {
        Engine::Event<const ClanList&> ClansFound;
        Engine::Event<const std::string&> Failed;
    };
    static Engine::Event<const ClanList&>& ClansFound();
    static Engine::Event<const std::string&>& Failed();

    ClanSearchRequest();
    // Without a country (empty) the payload holds only what the socket adds.
    void Request(const std::string& country);

protected:
    void RaiseFound(const ClanList& clans) override { ClansFound().Raise(clans); }
    void RaiseFailed(const std::string& reason) override { Failed().Raise(reason); }
};

}  // namespace Quillory::Clans
