/*
 * Checks how the count of available tokens grows with server time and shrinks when tokens are
 * obtained. TokensWorld supplies the settings and the clock through hooks, and the count and the
 * restoring time live in the utility values dictionary. Most tests seed that dictionary, act once
 * or twice and read the count back, along with the number of change events. The last one goes
 * through the lobby event and the coroutine runner instead of calling the restoring step directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "core/singletons/CoroutineRunner.h"
#include "economy/TokensManager.h"
#include "lobby/LobbyController.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/UtilityValues.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/TestWorld.h"

using Quillory::TokensManager;

namespace {

constexpr int32_t kAvailableKey = 1;
constexpr int32_t kLastKey = 2;

// A world with a progress store, the tokens settings and the server clock under the test's control.
struct TokensWorld {
    Testing::TestWorld tw;
    // Limit, period in seconds and tokens per period; an empty value stands for a document that
    // has not arrived.
    std::optional<TokensManager::Settings> settings = TokensManager::Settings{30, 3600, 3};
    int64_t now = 100000;
    int changed = 0;

    TokensWorld() {
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId("p1");
        auto& hooks = TokensManager::GetHooks();
        hooks.settings = [this] { return settings; };
        hooks.serverNow = [this] { return now; };
        TokensManager::Changed().Add([this] { ++changed; }).Detach();
    }
    // Writes the dictionary directly, past TokensManager, so no change event is counted; a missing
    // argument leaves its key as it was.
    void Store(std::optional<int32_t> available, std::optional<int64_t> last) {
        auto& d = Quillory::UtilityValues::Dictionary();
        if (available) d.Set(kAvailableKey, *available);
        if (last) d.Set(kLastKey, *last);
    }
};

}  // namespace

TEST(TokensManager, RestoringOverServerTime) {
    struct Case {
        const char* what;
        int32_t limit, period, count;
        int32_t available;
        int64_t lastAgo;  // seconds before now; -1: not restoring
        int32_t availableAfter;
        int64_t lastAfterAgo;  // -1: not restoring
        int changedEvents;
    };
    // First case: 7300 / 3600 gives two whole periods, 2 * 3 = 6 tokens, 10 + 6 = 16, and the
    // leftover 100 seconds are lost because the restoring time becomes now. In the clamped case 28
    // + 6 = 34 is cut to 30.
    const Case cases[] = {
        {"two whole periods, the rest dropped", 30, 3600, 3, 10, 7300, 16, 0, 1},
        {"at the limit: restoring stops", 30, 3600, 3, 30, 500, 30, -1, 0},
        {"below the limit: a period starts", 30, 3600, 3, 10, -1, 10, 0, 0},
        {"less than a period", 30, 3600, 3, 10, 3599, 10, 3599, 0},
        {"clamped to the limit", 30, 3600, 3, 28, 7200, 30, 0, 1},
        {"no positive period restores nothing", 30, 0, 3, 10, 99999, 10, 99999, 0},
    };
    for (const Case& c : cases) {
        TokensWorld w;
        w.settings = TokensManager::Settings{c.limit, c.period, c.count};
        // -1 is stored as the mark itself, not as an offset from now.
        w.Store(c.available, c.lastAgo < 0 ? -1 : w.now - c.lastAgo);
        TokensManager::RestoreStep();
        EXPECT_EQ(TokensManager::Count(), c.availableAfter) << c.what;
        EXPECT_EQ(TokensManager::LastTokensRestoringTime(), c.lastAfterAgo < 0 ? -1 : w.now - c.lastAfterAgo) << c.what;
        EXPECT_EQ(w.changed, c.changedEvents) << c.what;
    }
}

TEST(TokensManager, ServerTimeUnknownRestoresNothing) {
    TokensWorld w;
    w.Store(10, -1);
    w.now = -1;
    TokensManager::RestoreStep();
    TokensManager::RestoreStep();
    EXPECT_EQ(TokensManager::Count(), 10);
}

TEST(TokensManager, CountedObtainsLowerTheCountAndClampAtZero) {
    TokensWorld w;
    w.Store(3, std::nullopt);
    EXPECT_EQ(TokensManager::Cap(7), 3);
    EXPECT_EQ(TokensManager::Cap(2), 2);
    TokensManager::OnItemObtained(Quillory::ItemParams::Create(1001, 5));  // not tokens
    EXPECT_EQ(TokensManager::Count(), 3);
    TokensManager::OnItemObtained(Quillory::ItemParams::Create(3001, 5));
    // 3 - 5 = -2 is raised to 0 and logged; the single change event shows that item 1001 raised
    // none.
    EXPECT_EQ(TokensManager::Count(), 0);
    EXPECT_TRUE(w.tw.HasLine("Some shit happens! Tokens available count < 0, clamped to 0"));
    EXPECT_EQ(w.changed, 1);
}

TEST(TokensManager, UncountedGrantsLeaveTheCountAndTheSwitchComesBackAfterAThrow) {
    TokensWorld w;
    w.Store(10, std::nullopt);
    {
        TokensManager::NotCounted off;
        TokensManager::OnItemObtained(Quillory::ItemParams::Create(3001, 4));
    }
    EXPECT_EQ(TokensManager::Count(), 10);
    EXPECT_TRUE(TokensManager::CountObtainedTokens());
    try {
        TokensManager::NotCounted off;
        // Unwinding runs the guard's destructor, which turns counting back on before the handler
        // is entered.
        throw std::runtime_error("grant failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(TokensManager::CountObtainedTokens());
    TokensManager::OnItemObtained(Quillory::ItemParams::Create(3001, 4));
    EXPECT_EQ(TokensManager::Count(), 6);
}

TEST(TokensManager, MissingDocumentMeansNoTokensAndNothingStoredUntilItArrives) {
    TokensWorld w;
    w.settings.reset();
    EXPECT_EQ(TokensManager::Count(), 0);
    EXPECT_EQ(TokensManager::Limit(), 0);
    TokensManager::RestoreStep();
    // An obtain while the limit is unknown must not write a count, or the later default of 200
    // would not apply.
    TokensManager::OnItemObtained(Quillory::ItemParams::Create(3001, 4));
    EXPECT_FALSE(Quillory::UtilityValues::Dictionary().Get(kAvailableKey).has_value());
    EXPECT_EQ(w.tw.CountContaining(Engine::LogType::Error, "no BattleRewardTokens document"), 1);
    w.settings = TokensManager::Settings{200, 3600, 20};
    EXPECT_EQ(TokensManager::Count(), 200);  // the limit is the default once known
}

TEST(TokensManager, RestoringStartsWithTheFirstLobbyAndRunsEverySecond) {
    TokensWorld w;
    w.Store(10, w.now - 3600);
    TokensManager::Initialize();
    w.tw.Step();
    EXPECT_EQ(TokensManager::Count(), 10);  // not before a lobby exists
    Quillory::Lobby::LobbyController::Awakened().Raise();
    Quillory::Lobby::LobbyController::Awakened().Raise();  // a second lobby starts no second routine
    w.tw.Step();
    EXPECT_EQ(TokensManager::Count(), 13);
    // One further period, then enough steps for the once-a-second routine to run again: 13 + 3 =
    // 16, with one change event for either payment.
    w.now += 3600;
    w.tw.Step(90);
    EXPECT_EQ(TokensManager::Count(), 16);
    EXPECT_EQ(w.changed, 2);
}
