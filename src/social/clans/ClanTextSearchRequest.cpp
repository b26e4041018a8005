#include "social/clans/ClanTextSearchRequest.h"

#include "net/ServerEvents.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

namespace {
ClanTextSearchRequest::Statics& S() { return Engine::World::Current().Statics<ClanTextSearchRequest>(); }
}  // namespace

Engine::Event<const ClanListRequest::ClanList&>& ClanTextSearchRequest::ClansFound() { return S().ClansFound; }
Engine::Event<const std::string&>& ClanTextSearchRequest::Failed() { return S().Failed; }

ClanTextSearchRequest::ClanTextSearchRequest() : ClanListRequest(std::string(ServerEvents::GetClanInfoByParam)) {}

void ClanTextSearchRequest::Search(const std::string& text) { SendRequest(Engine::Json{{"param", text}}); }

}  // namespace Quillory::Clans
