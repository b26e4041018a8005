/*
 * Keeps a count of tokens still to be earned, lowered as tokens are obtained and raised again by a
 * routine that checks once a second. Initialize hooks both up: the lobby's awakening starts the
 * routine, and the inventory's event reports obtained items. The count and the time of the last
 * restoring are created on first use and shared through the world's statics. Settings are read
 * afresh at each use, so a changed limit applies from the next check.
 */
#include "economy/TokensManager.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "lobby/LobbyController.h"
#include "net/ZenithTime.h"
#include "net/config/ConfigDocument.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/UtilityValues.h"

namespace Quillory {

namespace {
std::optional<TokensManager::Settings> SettingsFromConfig() {
    // The game modes read the document as its typed value; the row holds one of the two forms.
    BaseRemoteConfig* row = RemoteConfigs::At(RemoteConfigs::Row::BattleRewardTokens);
    if (auto* typed = dynamic_cast<RemoteConfig<Modes::ModeTokensRewardsConfig>*>(row)) {
        const auto* value = typed->Value();
        if (!value) return std::nullopt;
        return TokensManager::Settings{value->tokensGettingLimit, value->tokensRestoringTime,
                                       value->tokensRestoringCount};
    }
    auto* plain = dynamic_cast<RemoteConfig<ConfigDocument>*>(row);
    const ConfigDocument* doc = plain ? plain->Value() : nullptr;
    if (!doc || !doc->json.is_object()) return std::nullopt;
    auto read = [&](const char* key) -> int32_t {
        auto it = doc->json.find(key);
        return it != doc->json.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
    };
    // Only the limit is required. A missing period or count reads as 0, and with period 0
    // RestoreStep restores nothing.
    if (!doc->json.contains("tokensGettingLimit")) return std::nullopt;
    return TokensManager::Settings{read("tokensGettingLimit"), read("tokensRestoringTime"),
                                   read("tokensRestoringCount")};
}
}  // namespace

TokensManager::Statics& TokensManager::S() { return Engine::World::Current().Statics<TokensManager>(); }
TokensManager::Hooks& TokensManager::GetHooks() { return S().hooks; }
Engine::Event<>& TokensManager::Changed() { return S().changed; }

std::optional<TokensManager::Settings> TokensManager::CurrentSettings() {
    auto& s = S();
    auto settings = s.hooks.settings ? s.hooks.settings() : SettingsFromConfig();
    // RestoreStep asks every second, so the flag keeps a missing document from being logged each
    // time.
    if (!settings && !s.missingLogged) {
        s.missingLogged = true;
        Engine::Debug::LogError("[TokensManager] no BattleRewardTokens document: no tokens to earn, no restoring");
    }
    return settings;
}

ProgressIntValue* TokensManager::Available() {
    auto& s = S();
    if (!s.available) {
        // The default is the limit when first used; without the document nothing is made (and
        // nothing stored), so the real limit applies once it arrives.
        const auto settings = CurrentSettings();
        if (!settings) return nullptr;
        s.available = std::make_unique<ProgressIntValue>(UtilityKey::AvailableTokens, settings->limit);
    }
    return s.available.get();
}

ProgressLongValue& TokensManager::LastRestoring() {
    auto& s = S();
    // -1 means that no restoring is under way.
    if (!s.lastRestoring) s.lastRestoring = std::make_unique<ProgressLongValue>(UtilityKey::LastTokensRestoring, -1);
    return *s.lastRestoring;
}

int32_t TokensManager::Count() {
    if (ProgressIntValue* available = Available()) return available->Value();
    // Without settings there is no limit to start from, so the stored value is read directly, or 0
    // if there is none.
    return UtilityValues::Dictionary().GetInt(static_cast<int32_t>(UtilityKey::AvailableTokens), 0);
}

int32_t TokensManager::Cap(int32_t value) { return std::min(value, Count()); }
int32_t TokensManager::Limit() {
    const auto s = CurrentSettings();
    return s ? s->limit : 0;
}
int32_t TokensManager::RestorePeriod() {
    const auto s = CurrentSettings();
    return s ? s->period : 0;
}
int32_t TokensManager::RestoreCount() {
    const auto s = CurrentSettings();
    return s ? s->count : 0;
}
int64_t TokensManager::LastTokensRestoringTime() { return LastRestoring().Value(); }
bool TokensManager::CountObtainedTokens() { return S().counting; }
void TokensManager::SetCountObtainedTokens(bool on) { S().counting = on; }

// The earlier state is kept, not assumed to be on, so an inner scope that ends inside an outer one
// leaves counting off.
TokensManager::NotCounted::NotCounted() : was_(CountObtainedTokens()) { SetCountObtainedTokens(false); }
TokensManager::NotCounted::~NotCounted() { SetCountObtainedTokens(was_); }

void TokensManager::Initialize() {
    auto& s = S();
    // A second call would add both handlers again and count each obtained token twice.
    if (s.initialized) return;
    s.initialized = true;
    Lobby::LobbyController::Awakened().Add([] { StartRestoring(); }).Detach();
    InventoryManager::Instance().ItemObtained.Add(
        [](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& obtained) { OnItemObtained(obtained); }).Detach();
}

void TokensManager::StartRestoring() {
    auto& s = S();
    if (s.routine.IsRunning()) return;
    s.routine = Core::CoroutineRunner::Start(Restoring());
}

Engine::Routine TokensManager::Restoring() {
    while (true) {
        RestoreStep();
        co_await Engine::WaitForSeconds(1.0f);
    }
}

void TokensManager::OnItemObtained(const ItemParamsPtr& obtained) {
    auto& s = S();
    if (!s.counting || !obtained || obtained->Id() != kTokensId) return;
    ProgressIntValue* available = Available();
    if (!available) return;  // no limit known: nothing to count against
    int32_t left = available->Value() - obtained->Count();
    if (left < 0) {
        left = 0;
        Engine::Debug::LogError("Some shit happens! Tokens available count < 0, clamped to 0");
    }
    // Stored before the event, so that handlers reading Count see the new value. With 10 left,
    // obtaining 4 leaves 6; obtaining 12 leaves 0.
    available->SetValue(left);
    s.changed.Raise();
}

void TokensManager::RestoreStep() {
    const auto settings = CurrentSettings();
    ProgressIntValue* available = Available();
    if (!settings || !available) return;
    ProgressLongValue& last = LastRestoring();
    const int64_t now = S().hooks.serverNow ? S().hooks.serverNow() : ZenithTime::ServerNowSeconds();
    if (available->Value() < settings->limit) {
        // Falling below the limit starts the clock; the first period runs from now.
        if (last.Value() < 0) last.SetValue(now);
        if (settings->period <= 0) return;
        const int64_t elapsed = now - last.Value();
        // An unfinished period changes nothing, so elapsed time keeps building up over the steps.
        // An unknown clock of -1 gives no positive elapsed time and restores nothing either.
        const int64_t periods = elapsed > 0 ? elapsed / settings->period : 0;
        if (periods <= 0) return;
        // With 90 of 100 left, period 60, count 3 and 130 seconds elapsed, 2 full periods give 96.
        // The sum is taken in 64 bits and clamped to the limit before it is narrowed, so a long
        // absence just fills the count.
        const int64_t restored = static_cast<int64_t>(available->Value()) + static_cast<int64_t>(settings->count) * periods;
        available->SetValue(static_cast<int32_t>(std::clamp<int64_t>(restored, 0, settings->limit)));
        last.SetValue(now);
        S().changed.Raise();
    } else if (last.Value() > 0) {
        // At the limit the clock is cleared, so time spent full does not count once the number
        // drops again.
        last.SetValue(-1);
    }
}

}  // namespace Quillory
