#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Quillory {

// What a progress view shows of one side of a progress choice.
struct ProgressDisplay {
    std::optional<std::string> nick;
    std::optional<std::string> clanName;
    std::optional<std::string> leagueName;
    std::optional<std::string> leagueIconName;
    std::optional<std::string> playerId;
    std::array<int32_t, 5> counters{};
    std::optional<std::string> ribbonTexture;
    std::optional<std::string> texture1;
    std::optional<std::string> texture2;
    std::array<bool, 3> flags{};
    std::optional<std::string> text1;
    std::optional<std::string> text2;

    // The record shown while no slot data is known.
    static ProgressDisplay Placeholder() {
        ProgressDisplay d;
        d.ribbonTexture = "Textures/ribbon_bank_icon";
        d.clanName = "clan";
        d.leagueIconName = "cup1_small";
        d.leagueName = "league";
        d.nick = "nickname";
        d.counters = {1, 1, 1, 1, 1};
        d.flags[0] = true;
        return d;
    }
};

}  // namespace Quillory
