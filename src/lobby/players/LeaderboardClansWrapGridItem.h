/*
 * Declares a clan row that keeps its bound entry and shows it through labels set from outside.
 * UpdateContent tests each reference before use, so a layout may leave some of them out.
 */
#pragma once
#include <memory>
#include <string_view>

#include "lobby/players/ClansLeaderboardClan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "ui/DynamicWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// One row of the leaderboards window's clans list: place, name, score, the own mark.
class LeaderboardClansWrapGridItem : public UI::DynamicWrapGridItem<std::shared_ptr<ClansLeaderboardClan>>, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> placeLabel;
    Engine::Ref<Gui::Label> playerName;
    Engine::Ref<Gui::Label> trophiesLabel;
    Engine::Ref<Gui::Label> membersOrRole;
    // Active only on the row whose clan id equals the local player's clan id.
    Engine::Ref<Engine::GameObject> myPlayerMarkObj;

    void UpdateContent(const std::shared_ptr<ClansLeaderboardClan>& entry) override;
    void OnClick();
    bool InvokeClick(std::string_view method) override;
    const std::shared_ptr<ClansLeaderboardClan>& Entry() const { return entry_; }

private:
    // Shared with whoever supplied the entry, not copied; null before the first bind or after a
    // bind to null.
    std::shared_ptr<ClansLeaderboardClan> entry_;
};

}  // namespace Quillory::Lobby
