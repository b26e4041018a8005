#include "social/clans/ClanSearchRequest.h"

#include "net/ServerEvents.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

namespace {
ClanSearchRequest::Statics& S() { return Engine::World::Current().Statics<ClanSearchRequest>(); }
}  // namespace

Engine::Event<const ClanListRequest::ClanList&>& ClanSearchRequest::ClansFound() { return S().ClansFound; }
Engine::Event<const std::string&>& ClanSearchRequest::Failed() { return S().Failed; }

ClanSearchRequest::ClanSearchRequest() : ClanListRequest(std::string(ServerEvents::GetPossibleClans)) {}

void ClanSearchRequest::Request(const std::string& country) {
    Engine::Json payload = Engine::Json::object();
    if (!country.empty()) payload["country"] = country;
    SendRequest(std::move(payload));
}

}  // namespace Quillory::Clans
