#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/players/ClansLeaderboardClan.h"
#include "lobby/players/LeaderboardData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Toggle.h"
#include "ui/contextpanel/InfoBubble.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
class CatItem;
}

namespace Quillory::Lobby {

class LeaderboardTrophiesWrapGrid;
class LeaderboardTrophiesWrapGridItem;
class LeaderboardClansWrapGrid;
class LeaderboardClansWrapGridItem;
class LeaderboardCatsWrapGrid;

enum class LeaderboardTab : int32_t { Trophies = 0, Clans = 1, Cats = 2 };
enum class LeaderboardScope : int32_t { Global = 0, Local = 1 };

// The lobby's leaderboards window: the trophies, clans and per-character boards, global or of the
// player's region, with the player's own row (or clan) put in its place and centred.
class LeaderboardsUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kTemplatePath = "UI/LeaderboardsUI";
    static constexpr int32_t kMaxEntries = 200;
    static constexpr const char* kGlobalRegion = "ALL";

    // What it reads of the clans and profile screens; unset entries show and open nothing.
    struct Links {
        // The local player's clan: id, name, trophies, country; none without a clan.
        std::function<std::optional<ClansLeaderboardClan>()> localClan;
        std::function<std::string()> localClanCountry;
        std::function<void(const std::string& id, const std::string& name)> openPlayerProfile;
        // Opens the clans subsystem's clan window with the record; the action runs when it closes.
        std::function<void(const ClansLeaderboardClan& clan, std::function<void()> onClosed)> openClanWindow;
    };
    struct Statics {
        Engine::Ref<LeaderboardsUI> instance;
        Links links;
    };

    // The list of a board with the local entry in its place.
    template <class Row>
    struct Composition {
        std::vector<Row> rows;
        int32_t centre = 0;
        bool outOfList = false;
    };
    using PlayerRow = std::shared_ptr<TrophiesLeaderboardPlayer>;
    using ClanRow = std::shared_ptr<ClansLeaderboardClan>;
    // Rows by score, highest first (stable); the local row inserted before the first row, among the
    // first 200, whose score is not above its own, and the list cut to 200; or, when a full list's last
    // score is above it, the local row left out of the list and the centre on the last place.
    static Composition<PlayerRow> ComposePlayers(std::vector<PlayerRow> rows, const PlayerRow& local);
    static Composition<ClanRow> ComposeClans(std::vector<ClanRow> rows, const ClanRow& local);

    Engine::Ref<Gui::Toggle> globalToggle;
    Engine::Ref<Gui::Toggle> localToggle;
    Engine::Ref<Gui::Label> localRegionTabLabel;
    Engine::Ref<Gui::Toggle> trophiesToggle;
    Engine::Ref<Gui::Toggle> clansToggle;
    Engine::Ref<Gui::Toggle> catsToggle;
    Engine::Ref<Engine::GameObject> trophiesContainer;
    Engine::Ref<Engine::GameObject> clansContainer;
    Engine::Ref<Engine::GameObject> catsSelectorObj;
    Engine::Ref<LeaderboardTrophiesWrapGrid> trophiesWrapGrid;
    Engine::Ref<LeaderboardCatsWrapGrid> catsWrapGrid;
    Engine::Ref<LeaderboardTrophiesWrapGridItem> outOfListTrophiesItem;
    Engine::Ref<Gui::Panel> trophiesScrollPanel;
    Engine::Ref<LeaderboardClansWrapGrid> clansWrapGrid;
    Engine::Ref<LeaderboardClansWrapGridItem> outOfListClansItem;
    Engine::Ref<Gui::Panel> clansScrollPanel;
    Engine::Ref<Engine::GameObject> clanInfoContainer;
    Engine::Ref<Sources::Scripts::Infrastructure::InfoBubble> infoBubble;
    // The template's anchor offsets of the list panels.
    int32_t trophiesTopOffset = -657;
    int32_t catsTopOffset = -921;
    int32_t bottomOffset = 210;
    int32_t outOfListBottomOffset = 380;

    static void Show();
    static LeaderboardsUI* Instance();
    static bool IsShown();
    static Links& GetLinks();
    static int32_t SelectedCatId();
    static void OpenPlayerProfile(const std::string& id, const std::string& name);
    // The instance's information bubble with the translation of the key.
    static void ShowInfoBubble(const std::string& key);
    void ShowClanInfo(const std::string& clanId, const std::string& name, int64_t trophies);

    void TrophiesButtonCLick();
    void ClansButtonCLick();
    void CatsButtonCLick();
    void GlobalClick();
    void LocalClick();
    void CloseClick();
    bool InvokeClick(std::string_view method) override;

    std::string Region() const;
    LeaderboardTab Tab() const { return tab_; }
    LeaderboardScope Scope() const { return scope_; }
    // What the players and clans lists show now, and whether the own entry is under the list.
    const Composition<PlayerRow>& ShownPlayers() const { return players_; }
    const Composition<ClanRow>& ShownClans() const { return clans_; }
    const PlayerRow& LocalRow() const { return localRow_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Statics& S();
    void Open();
    void SelectTab(LeaderboardTab tab);
    void ShowTrophiesPage();
    void ShowCatsPage();
    void ShowClansPage();
    void ShowTrophiesBoard(int32_t catId);
    void DisplayPlayers(const LeaderboardData& board, int32_t catId);
    void DisplayClans(const std::vector<ClansLeaderboardClan>& clans);
    void UpdateRegionLabel();
    void SetTopOffset(Gui::Panel* panel, int32_t offset);
    void SetBottomOffset(Gui::Panel* panel, int32_t offset);
    void SelectCat(const std::shared_ptr<CatItem>& cat);

    LeaderboardTab tab_ = LeaderboardTab::Trophies;
    LeaderboardScope scope_ = LeaderboardScope::Local;
    std::optional<std::vector<std::shared_ptr<CatItem>>> cats_;
    std::map<std::string, std::map<int32_t, LeaderboardData>> trophiesBoards_;
    std::map<std::string, std::vector<ClansLeaderboardClan>> clansBoards_;
    PlayerRow localRow_;
    ClanRow localClanRow_;
    int32_t selectedCatId_ = 0;
    Composition<PlayerRow> players_;
    Composition<ClanRow> clans_;
    Engine::Connection trophiesReceived_;
    Engine::Connection clansReceived_;
    Engine::Connection languageChanged_;
    bool catsClickBound_ = false;
};

}  // namespace Quillory::Lobby
