/*
 * Sends the country search; an empty country leaves the key out altogether instead of sending an
 * empty text.
 */
#include "social/clans/ClanSearchRequest.h"

#include "net/ServerEvents.h"

namespace Quillory::Clans {

ClanSearchRequest::ClanSearchRequest() : ClanListRequestEvents(std::string(ServerEvents::GetPossibleClans)) {}

void ClanSearchRequest::Request(const std::string& country) {
    Engine::Json payload = Engine::Json::object();
    if (!country.empty()) payload["country"] = country;
    SendRequest(std::move(payload));
}

}  // namespace Quillory::Clans
