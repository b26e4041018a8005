/*
 * Declares a player row that keeps its bound entry for later clicks and shows it through labels
 * set from outside. UpdateContent tests each reference before use, so a layout may leave some of
 * them out.
 */
#pragma once
#include <memory>
#include <string_view>

#include "lobby/players/TrophiesLeaderboardPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "ui/DynamicWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// One row of the leaderboards window's trophies list: place, name, score, the own mark.
class LeaderboardTrophiesWrapGridItem : public UI::DynamicWrapGridItem<std::shared_ptr<TrophiesLeaderboardPlayer>>, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> placeLabel;
    Engine::Ref<Gui::Label> playerName;
    Engine::Ref<Gui::Label> trophiesLabel;
    // Active only on the row whose player id equals the local player's id.
    Engine::Ref<Engine::GameObject> myPlayerMarkObj;

    void UpdateContent(const std::shared_ptr<TrophiesLeaderboardPlayer>& entry) override;
    void OnClick();
    bool InvokeClick(std::string_view method) override;
    const std::shared_ptr<TrophiesLeaderboardPlayer>& Entry() const { return entry_; }

private:
    // Shared with the board's list, not copied; null before the first bind or after a bind to
    // null.
    std::shared_ptr<TrophiesLeaderboardPlayer> entry_;
};

}  // namespace Quillory::Lobby
