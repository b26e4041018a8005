#include "core/scene/Loader.h"

#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Core {

namespace {
Loader::Statics& S() { return Engine::World::Current().Statics<Loader>(); }

// The start-up's fixed order. The subsystems register their entries as their modules wire, in any
// order; each entry takes its place here.
constexpr std::string_view kBootOrder[] = {
    "VSyncAndFrameRate", "LoadingUi",        "Storager",         "NewCharacterMarkers", "SuggestedFriends",
    "Localization",      "AdvertisingProbe", "WindowsManager",   "Matchmaking",         "DisableEngineLog",
    "VersionListCheck",  "BackSystem",       "SocialAccountBinding", "RealtimeAppId",   "TrackingPermission",
    "LoadAuthorizationScene", "LobbyPopups"};
constexpr std::string_view kManagerOrder[] = {
    "Analytics",  "ConfigSystem", "RemoteConfigs", "Tutorial",         "Tokens",          "Abilities",
    "TrophyRoad", "Leaderboards", "BattlePass",    "PlayerStatistics", "OnlineStatus",    "TaskEventsRelay",
    "DailyGifts", "Tasks",      "ShopOffers",   "MyPlayerInfo",  "Tweening",         "LocalNotifications", "ChatCallbacks", "Clans",
    "RemotePush", "GameModeSlots", "Rewards",      "InhouseAnalytics"};

template <size_t N>
size_t RankOf(const std::string_view (&order)[N], const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (order[i] == name) return i;
    return N;
}

// Inserts the entry after every entry that comes before it in the fixed order (a name outside the
// order goes last, logged).
template <size_t N>
void Place(std::vector<Loader::Entry>& entries, const std::string_view (&order)[N], Loader::Entry entry) {
    const size_t rank = RankOf(order, entry.name);
    if (rank == N) Engine::Debug::LogError("[Loader] \"" + entry.name + "\" has no place in the start-up order");
    auto at = entries.begin();
    while (at != entries.end() && RankOf(order, at->name) <= rank) ++at;
    entries.insert(at, std::move(entry));
}
}  // namespace

void Loader::AddBootStep(int step, std::string name, std::function<void()> run, bool guarded) {
    if (step < 1 || step > 4) return;
    Place(S().steps[static_cast<size_t>(step - 1)], kBootOrder, Entry{std::move(name), std::move(run), guarded});
}

void Loader::AddManagerInitializer(std::string name, std::function<void()> run) {
    Place(S().managers, kManagerOrder, Entry{std::move(name), std::move(run), false});
}

void Loader::SetDrawCallWarmUp(std::function<Engine::Routine()> warmUp) { S().drawCallWarmUp = std::move(warmUp); }

const Loader::Statics& Loader::Registered() { return S(); }

void Loader::DisableEngineLog() { Engine::Debug::SetLogEnabled(false); }

void Loader::InitializeManagers() {
    for (const auto& e : S().managers) {
        if (e.run) e.run();
    }
}

void Loader::RunStep(const std::vector<Entry>& entries) {
    for (const auto& e : entries) {
        if (!e.run) continue;
        if (!e.guarded) {
            e.run();
            continue;
        }
        try {
            e.run();
        } catch (const std::exception& ex) {
            Engine::Debug::LogError(Engine::Format("Exception: {0}", Engine::Debug::Describe(ex)));
        }
    }
}

void Loader::Start() { StartCoroutine(Boot()); }

Engine::Routine Loader::Boot() {
    // Copies: a step may register more entries while it runs.
    co_await Engine::NextFrame{};
    RunStep(std::vector<Entry>(S().steps[0]));
    co_await Engine::NextFrame{};
    RunStep(std::vector<Entry>(S().steps[1]));
    if (auto warmUp = S().drawCallWarmUp) co_await warmUp();
    RunStep(std::vector<Entry>(S().steps[2]));
    co_await Engine::NextFrame{};
    RunStep(std::vector<Entry>(S().steps[3]));
}

void Loader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Loader>("Loader");
}

}  // namespace Core
