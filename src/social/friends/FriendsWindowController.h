#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "social/friends/FriendRowInfo.h"
#include "social/friends/FriendWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}
namespace Sources::Scripts::Infrastructure {
class InfoBubble;
}

namespace Quillory::Friends {

// The lobby's friends screen: a friends tab (online friends, incoming invitations, offline friends,
// each under a caption with its count), a suggestions tab, an invitations tab and the friends'
// leaderboard.
class FriendsWindowController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    enum class Tab { Friends, Suggested, Invites, Leaderboard };
    struct Statics {
        Engine::Ref<FriendsWindowController> instance;
    };
    static constexpr const char* kTemplate = "UI/Friends_UI";
    static constexpr size_t kShownSuggestions = 10;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> holder;
    Engine::Ref<Engine::GameObject> friends;
    Engine::Ref<Engine::GameObject> suggested;
    Engine::Ref<Engine::GameObject> invites;
    Engine::Ref<Engine::GameObject> noSuggestedObj;
    Engine::Ref<Engine::GameObject> leaderboard;
    Engine::Ref<Engine::GameObject> noFriendsLabel;
    Engine::Ref<Sources::Scripts::Infrastructure::InfoBubble> infoBubble;

    static FriendsWindowController* Instance();
    static void Show();
    static void CloseClick();
    static bool IsShown();
    // The key's text in the window's bubble, when a window exists.
    static void ShowInfo(const std::string& key);
    // The last text the bubble was given.
    const std::string& LastInfo() const { return lastInfo_; }
    // By online status, highest first, then by trophies, highest first; ties keep their order.
    static void SortPlayers(std::vector<FriendRowInfo>& rows);

    // The rows of each tab from the friends services and the players' records.
    static std::vector<FriendRowInfo> FriendRows();
    static std::vector<FriendRowInfo> InviteRows();
    static std::vector<FriendRowInfo> SuggestedRows();
    // The friends with records and the player, by trophies, highest first, placed 1, 2, ...
    static std::vector<FriendRowInfo> LeaderboardRows();

    void Select(Tab tab);
    Tab Selected() const { return selected_; }
    void Refresh();
    std::string Describe() const;
    bool InvokeClick(std::string_view method) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Statics& S();
    Engine::GameObject* TabObject(Tab tab) const;

    Tab selected_ = Tab::Friends;
    std::vector<Engine::Connection> connections_;
    std::string lastInfo_;
};

}  // namespace Quillory::Friends
