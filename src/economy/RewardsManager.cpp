/*
 * Builds the reward providers once lobby, server time and configuration are ready, and routes
 * reward queries to them by name. The first Instance() call creates the manager, whose routine
 * waits frame by frame and then fills the registry from the factories in the hooks. A new
 * configuration version restarts that routine, which discards the old providers and builds others.
 * Hooks and the outgoing event sit in the world's statics, outside the manager. Pointers returned
 * by the queries belong to the providers and end with the next rebuild at the latest.
 */
#include "economy/RewardsManager.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "economy/TimedRewardsProviderBase.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "net/ZenithTime.h"
#include "net/config/ConfigDocument.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
RewardsManager::Statics& S() { return Engine::World::Current().Statics<RewardsManager>(); }

RemoteConfig<ConfigDocument>* TapRewards() { return RemoteConfigs::TapRewardsConfig<ConfigDocument>(); }
}  // namespace

RewardsManager::RewardsManager() {
    S().logger = &logger_;
    routine_ = Core::CoroutineRunner::Start(Waiting());
}

// Held by the world's statics: the world has stopped every routine before it releases them, so
// the destructor touches nothing of the world.
RewardsManager::~RewardsManager() = default;

RewardsManager& RewardsManager::Instance() {
    auto& s = S();
    if (!s.instance) s.instance = std::make_unique<RewardsManager>();
    return *s.instance;
}
RewardsManager::Hooks& RewardsManager::GetHooks() { return S().hooks; }
RewardsLogger* RewardsManager::Logger() { return S().logger; }

int64_t RewardsManager::ServerNow() {
    const auto& h = S().hooks;
    return h.serverNow ? h.serverNow() : ZenithTime::NowSecondsOrEstimate();
}
bool RewardsManager::InMatch() {
    const auto& h = S().hooks;
    return h.inMatch && h.inMatch();
}
bool RewardsManager::BigChestAvailable() {
    const auto& links = Lobby::LobbyLinks::Current();
    return links.isChestAvailable && links.isChestAvailable(4006);
}
std::optional<uint64_t> RewardsManager::AddChestsChanged(std::function<void()> handler) {
    const auto& links = Lobby::LobbyLinks::Current();
    // Both links must be set before subscribing, since a handler added without a way to remove it
    // could not be taken back. An empty result means nothing was subscribed.
    if (!links.addChestsChanged || !links.removeChestsChanged) return std::nullopt;
    return links.addChestsChanged(std::move(handler));
}
void RewardsManager::RemoveChestsChanged(uint64_t token) {
    if (const auto& remove = Lobby::LobbyLinks::Current().removeChestsChanged) remove(token);
}
void RewardsManager::LogError(const std::string& message) {
    if (auto* logger = S().logger) logger->LogError(message);
}

Engine::Event<const RewardsChangedEventArgs&>::Token RewardsManager::OnRewardsChanged(
    std::function<void(const RewardsChangedEventArgs&)> handler) {
    return S().rewardsChanged.Add(std::move(handler)).Detach();
}
void RewardsManager::RemoveRewardChangedHandler(Engine::Event<const RewardsChangedEventArgs&>::Token token) {
    S().rewardsChanged.Remove(token);
}

RewardsProviderBase* RewardsManager::Find(const std::string& name) const {
    for (const auto& [n, p] : registry_) {
        if (n == name) return p.get();
    }
    return nullptr;
}

std::vector<std::string> RewardsManager::ProviderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : registry_) names.push_back(entry.first);
    return names;
}

bool RewardsManager::ConditionsHold() const {
    const auto& h = S().hooks;
    const bool time = h.serverTimeSynchronized ? h.serverTimeSynchronized() : ZenithTime::IsSynchronized();
    const bool config = h.configPresent ? h.configPresent() : (TapRewards() && TapRewards()->Value());
    return Lobby::LobbyController::IsLobbyAwake() && time && config;
}

Engine::Routine RewardsManager::Waiting() {
    while (!ConditionsHold()) co_await Engine::NextFrame{};
    UpdateLogic();
    // RestartRoutine runs this routine again for every new document, so the flag keeps it from
    // adding a second handler. With no configuration object the flag stays false and a later run
    // tries again.
    if (!configSubscribed_) {
        if (auto* config = TapRewards()) {
            configToken_ = config->AddChanged([this] { RestartRoutine(); });
            configSubscribed_ = true;
        }
    }
}

void RewardsManager::RestartRoutine() {
    // The old routine goes first, since it may still be waiting and would otherwise build the
    // providers alongside the new one.
    Core::CoroutineRunner::StopAndClear(routine_);
    routine_ = Core::CoroutineRunner::Start(Waiting());
}

void RewardsManager::DisposeProviders() {
    // Both lists run in parallel: token i belongs to provider i. The forwarder is removed before
    // Dispose, so a change raised while a provider shuts down is not republished.
    for (size_t i = 0; i < registry_.size(); ++i) {
        registry_[i].second->Changed.Remove(forwardTokens_[i]);
        registry_[i].second->Dispose();
    }
    registry_.clear();
    forwardTokens_.clear();
}

void RewardsManager::UpdateLogic() {
    // The old providers go before the configuration check, so a missing document leaves the
    // registry empty instead of outdated.
    DisposeProviders();
    const auto& h = S().hooks;
    const bool config = h.configPresent ? h.configPresent() : (TapRewards() && TapRewards()->Value());
    if (!config) {
        logger_.LogError("UpdateLogic nullable config");
        return;
    }
    for (const auto& make : h.providerKinds) {
        std::unique_ptr<RewardsProviderBase> provider = make ? make() : nullptr;
        if (!provider) continue;
        // Refresh comes before the forwarder is attached, so changes raised during it are not
        // republished; the loop at the end announces each provider instead, when the registry is
        // complete and handlers can query them all.
        provider->Refresh();
        forwardTokens_.push_back(provider->Changed.Add([](const std::string& name) {
            if (name.empty()) return;
            auto& event = S().rewardsChanged;
            if (event.HasHandlers()) event.Raise(RewardsChangedEventArgs{name});
        }).Detach());
        const std::string name = provider->Name();
        registry_.emplace_back(name, std::move(provider));
    }
    for (const auto& entry : registry_) S().rewardsChanged.Raise(RewardsChangedEventArgs{entry.first});
}

bool RewardsManager::HasReward(const RewardData* data, const std::string& provider) const {
    if (!data) return false;
    // An unknown provider name falls back to asking the whole registry, unlike GetReward, which
    // then returns null.
    if (!provider.empty()) {
        if (auto* p = Find(provider)) return p->HasReward(data);
    }
    return std::any_of(registry_.begin(), registry_.end(), [data](const auto& e) { return e.second->HasReward(data); });
}

bool RewardsManager::HasRewardFor(const ZAZozidur::TagSet* tags, const std::string& provider) const {
    if (!tags || !tags->IsNotEmpty()) return false;
    if (auto* p = Find(provider)) return p->HasRewardWithTags(tags);
    return std::any_of(registry_.begin(), registry_.end(),
                       [tags](const auto& e) { return e.second->HasRewardWithTags(tags); });
}

void RewardsManager::ConsumeReward(const RewardData* data, const std::string& provider) {
    if (provider.empty()) {
        // With no name, every provider holding an equal reward consumes it, not just the first.
        // Null data is never held, so nothing happens.
        for (const auto& e : registry_) {
            if (e.second->HasReward(data)) e.second->ConsumeReward(data);
        }
        return;
    }
    if (auto* p = Find(provider); p && p->HasReward(data)) p->ConsumeReward(data);
}

const ProviderRewardWithData* RewardsManager::GetReward(const RewardData* data, const std::string& provider) const {
    if (!data) return nullptr;
    if (provider.empty()) {
        for (const auto& e : registry_) {
            if (const auto* r = e.second->FindReward(data)) return r;
        }
        return nullptr;
    }
    const auto* p = Find(provider);
    return p ? p->FindReward(data) : nullptr;
}

void RewardsManager::GetRewards(std::vector<const ProviderRewardWithData*>& list, const std::string& provider) const {
    std::vector<const ProviderRewardWithData*> collected;
    if (provider.empty()) {
        for (const auto& e : registry_) e.second->CollectRewards(collected);
    } else if (const auto* p = Find(provider)) {
        p->CollectRewards(collected);
    }
    list.insert(list.end(), collected.begin(), collected.end());
}

void RewardsManager::GetRewards(std::vector<const ProviderRewardWithData*>& list, const ZAZozidur::TagSet* filter) const {
    for (const auto& e : registry_) {
        for (const auto& r : e.second->Rewards) {
            if (!r) continue;
            // One matching tag is enough, whereas HasRewardWithTags asks for all of them. A null
            // filter takes every reward, but an empty one takes none, and a reward without tags
            // passes only when there is no filter.
            bool match = !filter;
            if (filter && r->Tags) {
                for (const auto& kv : *filter) match = match || r->Tags->Contains(kv.first);
            }
            if (match) list.push_back(r.get());
        }
    }
}

int32_t RewardsManager::GetAvailableCount(const std::string& provider) const {
    const auto* p = provider.empty() ? nullptr : Find(provider);
    return p ? p->AvailableCount() : -1;
}

int32_t RewardsManager::GetAvailableCount(const ZAZozidur::TagSet* tags) const {
    // A provider tag narrows the count to that one provider, or gives -1 if it is not registered.
    // Otherwise the counts of all providers are added and the other tags play no part: counts of 2
    // and 3 give 5.
    if (tags && tags->Contains("provider")) {
        const auto* p = Find(tags->FirstByPrefix("provider"));
        return p ? p->AvailableCount() : -1;
    }
    int32_t sum = 0;
    for (const auto& e : registry_) sum += e.second->AvailableCount();
    return sum;
}

int32_t RewardsManager::GetTotalCount(const std::string& provider) const {
    const auto* p = Find(provider);
    return p ? p->TotalCount() : -1;
}

bool RewardsManager::TryGetTimeToRefresh(const std::string& provider, std::chrono::seconds& span) const {
    // The cast of a null pointer is null, so an empty name, an unknown name and a provider without
    // a timer all end in false with span unchanged. An overdue refresh is cut to zero: -5 becomes
    // 0.
    const auto* timed = dynamic_cast<const TimedRewardsProviderBase*>(provider.empty() ? nullptr : Find(provider));
    if (!timed) return false;
    const auto seconds = timed->SecondsToRefresh();
    if (!seconds) return false;
    span = std::chrono::seconds(std::max<int64_t>(*seconds, 0));
    return true;
}

void RewardsManager::Dispose() {
    // The change handler holds this manager, so it is removed first; a new document can then no
    // longer restart the routine stopped below.
    if (configSubscribed_) {
        if (auto* config = TapRewards()) config->RemoveChanged(configToken_);
    }
    configSubscribed_ = false;
    DisposeProviders();
    Core::CoroutineRunner::StopAndClear(routine_);
}

}  // namespace Quillory
