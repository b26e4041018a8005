#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quillory::Lobby {

// What the lobby's header and buttons read of later subsystems (rewards, chests, tokens, game
// modes, social windows). The composition root fills an entry when its subsystem exists; an empty
// entry shows nothing and opens nothing. Per world.
struct LobbyLinks {
    using Handler = std::function<void()>;
    using Subscribe = std::function<uint64_t(Handler)>;
    using Unsubscribe = std::function<void(uint64_t)>;

    // Rewards (division tokens).
    std::function<bool(const std::string& key, const std::string& provider)> hasRewardFor;
    std::function<int32_t()> availableDivTokenRewards;
    Subscribe addRewardsChanged;
    Unsubscribe removeRewardsChanged;
    // Chests.
    std::function<bool(int32_t chestId)> isChestAvailable;
    Subscribe addChestsChanged;
    Unsubscribe removeChestsChanged;
    // The earnable tokens.
    std::function<int32_t()> tokensCount;
    Subscribe addTokensChanged;
    Unsubscribe removeTokensChanged;
    // Game modes and matchmaking.
    std::function<std::optional<int32_t>()> chosenSlotIndex;
    std::function<void()> startMatchmaking;
    std::function<std::optional<std::string>()> modeSelectionDescription;
    std::function<std::optional<int32_t>()> modeSelectionTeamSize;
    // Screens.
    std::function<void(int32_t currency)> openShopAt;
    Handler openProfile;
    Handler openClans;
    Handler openFriends;
    Handler openLeaderboards;

    static LobbyLinks& Current();
};

}  // namespace Quillory::Lobby
