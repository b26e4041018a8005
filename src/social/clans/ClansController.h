#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "social/clans/Clan.h"
#include "social/clans/ClanDataEntity.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

class ClanExitWatcher;
class IClanParser;

// Owns the player's own clan: gates the feature by the player's level, loads the clan from the
// device's cache after sign-in, applies the server's full and delta updates, writes the cache back,
// announces changes and reacts to the outcomes of the clan requests. One per world, on a kept-alive
// object made before the sign-in scene.
class ClansController : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<ClansController> instance;
        Engine::Event<> ClanChanged;
        Engine::Event<> ClanUpdated;
        Engine::Event<ClanDataEntity> ClanDataChanged;
        bool deleting = false;
    };
    static constexpr const char* kCacheKey = "Clan.MyClanCache";

    static void Register(Engine::ComponentRegistry& registry);
    static ClansController* Instance();
    // Makes the kept-alive controller object when there is none.
    static ClansController& EnsureInstance();

    // The player's clan; none below the unlock level, without a clan, or with an empty clan id.
    static std::shared_ptr<Clan> CurrentClan();
    // The numeric id of the current clan, 0 without one.
    static int32_t CurrentNumericId();
    static int32_t UnlockLevel();
    static bool IsCurrentClan(const std::string& clanId);
    static bool IsMember(const std::string& playerId);
    static bool IsLeader(const std::string& playerId);
    static bool HasRole(const std::string& playerId, ClanMember::Role role);
    static bool HasAnyRole(const std::string& playerId, const std::vector<ClanMember::Role>& roles);
    static bool Deleting();
    static void SetDeleting(bool value);
    static std::string CacheKey(const std::string& playerId);

    static Engine::Event<>& ClanChanged();
    static Engine::Event<>& ClanUpdated();
    static Engine::Event<ClanDataEntity>& ClanDataChanged();
    static Engine::Event<>::Token AddClanUpdatedHandler(std::function<void()> handler) {
        return ClanUpdated().Add(std::move(handler)).Detach();
    }

    ClansController();
    ~ClansController() override;

    bool IsReady() const { return cacheLoaded_; }
    // A full update (a parser of the full family), a delta (DeltaClanParser) or nothing (no parser).
    void ApplyClanUpdate(const Engine::Json* dictionary, IClanParser* parser);
    // Runs on every authorisation after waking; subscribing is done once.
    void Initialize();
    const std::optional<std::string>& LastSavedText() const { return lastSavedText_; }
    const std::shared_ptr<Clan>& HeldClan() const { return clan_; }
    // Event 32 of the player's clan in a Clan progress batch: the action, the player's role, the target.
    void SendClanEvent(const std::string& action, const std::string& target);

    void Awake() override;
    void OnDestroy() override;

private:
    static Statics& S();
    void Subscribe();
    void Unsubscribe();
    void LoadCache();
    void ApplyFull(const Engine::Json* dictionary, IClanParser& parser);
    ClanDataEntity ApplyDelta(const Engine::Json* dictionary);
    void SetClan(const std::shared_ptr<Clan>& clan);
    void SaveCache();
    void OnMembersInfo();
    void PostJoinRequestNotices();
    void ShowRoleNotice(int32_t oldRole, int32_t newRole);
    void RemoveRequest(const std::string& playerId);
    void OnRequestAccepted(const std::string& playerId);
    void OnDeleted();
    void OnDeleteFailed();
    void OnLeft();
    void OnKickRequested(const std::string& playerId);
    void OnAccountChanged();
    Engine::Routine AccountRoutine();

    std::unique_ptr<ClanExitWatcher> exitWatcher_;
    std::shared_ptr<Clan> clan_;
    bool cacheLoaded_ = false;
    std::optional<std::string> lastSavedText_;
    bool subscribed_ = false;
    // Each subscription's removal, run when the controller goes.
    std::vector<std::function<void()>> unsubscribers_;
    Engine::Event<>::Token deletedToken_ = 0;
    Engine::Event<>::Token deleteFailedToken_ = 0;
    bool deleteHandlersOn_ = false;
    Engine::Event<>::Token authorizedToken_ = 0;
    WebSocketCallback deltaHandler_;
    Engine::RoutineHandle accountRoutine_;
};

}  // namespace Quillory::Clans
