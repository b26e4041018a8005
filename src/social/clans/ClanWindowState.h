/*
 * Names the views that the clans window can show and gives each a text for logs and error
 * messages.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Quillory::Clans {

// The states of the clans window, one view each.
enum class ClanWindowState : int32_t {
    // Also the answer of ClanStateMachine::CurrentState before the first view is entered.
    None = 0,
    NoClan = 1,
    CreateEditClan = 2,
    SearchClan = 3,
    CurrentClan = 4,
    SelectLogo = 5,
    SelectCountry = 6,
    Chat = 7,
};

inline std::string ClanWindowStateName(ClanWindowState state) {
    switch (state) {
        case ClanWindowState::None: return "None";
        case ClanWindowState::NoClan: return "NoClan";
        case ClanWindowState::CreateEditClan: return "CreateEditClan";
        case ClanWindowState::SearchClan: return "SearchClan";
        case ClanWindowState::CurrentClan: return "CurrentClan";
        case ClanWindowState::SelectLogo: return "SelectLogo";
        case ClanWindowState::SelectCountry: return "SelectCountry";
        case ClanWindowState::Chat: return "Chat";
    }
    // Reached only by a number outside the enumerators, such as 42, which gives "42".
    return std::to_string(static_cast<int32_t>(state));
}

}  // namespace Quillory::Clans
