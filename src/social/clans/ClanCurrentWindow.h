#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "social/clans/ChangeClanRoleWindow.h"
#include "social/clans/ClanStateMachine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// The page of one clan: its header, its members by trophies and the actions that fit the viewer
// (join a foreign clan; chat, search, settings and leave for the player's own).
class ClanCurrentWindow : public ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> clanNameLabel;
    Engine::Ref<Gui::Label> clanDescriptionLabel;
    Engine::Ref<Gui::Label> clanTrophies;
    Engine::Ref<Gui::Label> clanTagLabel;
    Engine::Ref<Gui::Label> clanTypeLabel;
    Engine::Ref<Gui::Label> minTrophiesLabel;
    Engine::Ref<Gui::Label> joinButtonLabel;
    Engine::Ref<Engine::GameObject> joinButton;
    std::vector<Engine::Ref<Gui::Label>> membersCountLabel;
    Engine::Ref<Engine::GameObject> currentClanButtonsObject;
    Engine::Ref<Engine::GameObject> otherClanButtonsObject;
    Engine::Ref<Engine::GameObject> leaderClanButtonsObject;
    Engine::Ref<Engine::GameObject> membersWrapGrid;
    Engine::Ref<ChangeClanRoleWindow> changeRoleWindow;

    ClanWindowState State() const override { return ClanWindowState::CurrentClan; }
    void Enter(const std::shared_ptr<Clan>& clan) override;
    void Exit() override;
    // The page of a clan seen from outside (the leaderboard): never the own-clan buttons.
    void OpenForClan(const std::shared_ptr<Clan>& clan, std::function<void()> onClose);

    void OnSearchClick();
    void OnLeaveClick();
    void OnJoinClick();
    void OnSettingsClick();
    void OnChatClick();
    void OnBackClick();
    void OpenRoleChange(const std::shared_ptr<const ClanMember>& member);

    const std::shared_ptr<Clan>& ShownClan() const { return clan_; }
    bool ViewOnly() const { return viewOnly_; }
    std::string Describe() const override;
    bool InvokeClick(std::string_view method) override;
    void OnDestroy() override;

private:
    void FillPage();
    void FillMembers();
    void Unsubscribe();

    std::shared_ptr<Clan> clan_;
    bool viewOnly_ = false;
    std::function<void()> onClose_;
    Engine::Connection dataChanged_;
    Engine::Connection clansReceived_;
    Engine::Connection left_;
};

}  // namespace Quillory::Clans
