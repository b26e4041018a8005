#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Quillory::Party {

// The name, level and trophies labels of a squad member's element: the player's own selected cat, or
// what the players' info service knows of another member (whose nickname is their writing, so its
// mark-up goes).
class SquadMemberLabels {
public:
    static void Fill(const std::string& memberId, const Engine::Ref<Gui::Label>& name,
                     const Engine::Ref<Gui::Label>& level, const Engine::Ref<Gui::Label>& trophies);
    // Player ids compare without case, as the server writes them either way.
    static bool SameId(const std::string& a, const std::string& b);
    static bool IsMine(const std::string& memberId);
    // One line of what the element shows: "me" or the name, the shown numbers, the status, the leader.
    static std::string Describe(const std::string& memberId, const Engine::Ref<Gui::Label>& name,
                                const Engine::Ref<Gui::Label>& level, const Engine::Ref<Gui::Label>& trophies,
                                const Engine::Ref<Gui::Label>& status, bool leader);
};

}  // namespace Quillory::Party
