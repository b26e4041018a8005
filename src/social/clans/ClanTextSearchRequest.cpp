/*
 * Sends the search text as "param" of the GetClanInfoByParam event; sending is left to the base
 * class.
 */
#include "social/clans/ClanTextSearchRequest.h"

#include "net/ServerEvents.h"

namespace Quillory::Clans {

ClanTextSearchRequest::ClanTextSearchRequest() : ClanListRequestEvents(std::string(ServerEvents::GetClanInfoByParam)) {}

void ClanTextSearchRequest::Search(const std::string& text) { SendRequest(Engine::Json{{"param", text}}); }

}  // namespace Quillory::Clans
