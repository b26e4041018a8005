/*
 * Groups the clan request objects under one owner per world, so callers reach each of them by
 * reference through Instance(). The objects are plain members, built together with the service and
 * destroyed with it, so a returned reference must not outlive the service.
 */
#pragma once
#include <memory>

#include "social/clans/ClanCreateRequest.h"
#include "social/clans/ClanDeleteRequest.h"
#include "social/clans/ClanEditRequest.h"
#include "social/clans/ClanJoinRequest.h"
#include "social/clans/ClanJoinRequests.h"
#include "social/clans/ClanKickedPlayers.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanRoleChangeRequest.h"
#include "social/clans/ClanSearchRequest.h"
#include "social/clans/ClanTextSearchRequest.h"
#include "social/clans/FullClanRequests.h"

namespace Quillory::Clans {

// Holds the clan request objects, whose constructors register every clan handler at once; made on
// first use, one per world, kept for the whole run. It makes sure the status poller exists.
class ClansService {
public:
    // The per-world slot; it stays null until the first Instance() call.
    struct Statics {
        std::unique_ptr<ClansService> instance;
    };
    static ClansService& Instance();
    // Tests the slot without filling it, so asking creates neither the service nor the poller.
    static bool Exists();

    ClansService();
    // Not copyable: a copy would hold a second set of request objects.
    ClansService(const ClansService&) = delete;
    ClansService& operator=(const ClansService&) = delete;

    // The return type is qualified because the accessor has the type's own name, which hides it
    // inside the class.
    Clans::FullClanRequests& FullClanRequests() { return fullClanRequests_; }
    ClanTextSearchRequest& TextSearch() { return textSearch_; }
    ClanSearchRequest& Search() { return search_; }
    Clans::ClanRequests& ClanRequests() { return clanRequests_; }
    ClanCreateRequest& Create() { return create_; }
    ClanDeleteRequest& Delete() { return delete_; }
    ClanEditRequest& Edit() { return edit_; }
    ClanJoinRequests& JoinRequests() { return joinRequests_; }
    ClanKickedPlayers& KickedPlayers() { return kickedPlayers_; }
    ClanJoinRequest& Join() { return join_; }
    ClanRoleChangeRequest& RoleChange() { return roleChange_; }

private:
    // Members are constructed in this order and destroyed in reverse.
    Clans::FullClanRequests fullClanRequests_;
    ClanTextSearchRequest textSearch_;
    ClanSearchRequest search_;
    Clans::ClanRequests clanRequests_;
    ClanCreateRequest create_;
    ClanDeleteRequest delete_;
    ClanEditRequest edit_;
    ClanJoinRequests joinRequests_;
    ClanKickedPlayers kickedPlayers_;
    ClanJoinRequest join_;
    ClanRoleChangeRequest roleChange_;
};

}  // namespace Quillory::Clans
