#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/players/CatsShortWrapGrid.h"
#include "lobby/players/OtherPlayerProfileArgs.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UITexture.h"
#include "ui/windows/BaseStaticView.h"
#include "ui/windows/IStaticView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::PlayerProfile {

// Another player's profile: identity, level, current character, clan and lifetime statistics from
// the player's public record, refreshed while open by the pushes of the watched player.
class OtherPlayerProfileWindow : public Engine::Behaviour,
                                 public UI::IStaticView<OtherPlayerProfileArgs>,
                                 public Gui::ClickTarget {
public:
    using View = UI::BaseStaticView<OtherPlayerProfileWindow, OtherPlayerProfileArgs>;
    static void Register(Engine::ComponentRegistry& registry);

    // A clan as the clans subsystem gives it.
    struct Clan {
        std::string id;
        std::string name;
        std::string roleText;
        int64_t trophies = 0;
    };
    // What it reads of the clans subsystem; unset: no clan is known or fetched.
    struct Links {
        std::function<std::optional<Clan>(const std::string& clanId, const std::string& playerId)> knownClan;
        std::function<void(const std::string& clanId, std::function<void(const Clan&)> loaded)> requestClan;
    };
    static Links& GetLinks();

    Engine::Ref<Engine::GameObject> statistic;
    Engine::Ref<Engine::GameObject> cats;
    Engine::Ref<CatsShortWrapGrid> catsWrap;
    Engine::Ref<CatsShortWrapGridRow> catsWrapRow;
    Engine::Ref<Gui::Label> playerNameLabel;
    Engine::Ref<Gui::Label> playerIdLabel;
    Engine::Ref<Gui::UITexture> playerAvatarTexture;
    Engine::Ref<Gui::Label> playerCatNameLabel;
    Engine::Ref<Gui::Label> playerTrophiesLabel;
    Engine::Ref<Gui::Label> playerLevelAmountLabel;
    Engine::Ref<Gui::Label> playerExpLabel;
    Engine::Ref<Gui::ProgressBar> playerExperienceProgressBar;
    Engine::Ref<Gui::UITexture> playerLeagueTexture;
    Engine::Ref<Gui::Label> playerCatTrophiesAmountLabel;
    Engine::Ref<Gui::Label> playerCatLevelLabel;
    Engine::Ref<Engine::GameObject> playerInClan;
    Engine::Ref<Engine::GameObject> playerNotInClan;
    Engine::Ref<Gui::UITexture> playerClanTexture;
    Engine::Ref<Gui::Label> playerClanNameLabel;
    Engine::Ref<Gui::Label> playerClanRoleLabel;
    Engine::Ref<Gui::Label> playerClanTrophiesAmountLabel;
    Engine::Ref<Gui::Label> playerHighestTrophiesAmountLabel;
    Engine::Ref<Gui::Label> playerHighestSeasonTrophiesAmountLabel;
    Engine::Ref<Gui::Label> playerVictoriesAmountLabel;
    Engine::Ref<Gui::Label> playerKillsAmountLabel;
    Engine::Ref<Gui::Label> playerKDRatioLabel;
    Engine::Ref<Gui::Label> playerWLRatioLabel;

    static void Show(const std::string& playerId, const std::string& name);
    static void Show(std::shared_ptr<Lobby::PlayerPublicInfo> record);

    // Two decimals in the invariant culture; "--" for a negative (unknown) ratio.
    static std::string RatioText(float ratio);
    // The shown level: at least 1.
    static int32_t ShownLevel(int32_t level);
    // The experience bar's fill: 0 without a positive threshold, else clamped to 0..1.
    static float ExperienceFill(int32_t experience, int32_t threshold);
    // The characters tab's list: the record's characters the item catalogue defines, in order.
    static std::vector<Lobby::CatShortInfo> ListedCats(const Lobby::PlayerPublicInfo& record);

    void ShowInternal(const OtherPlayerProfileArgs& args) override;
    void HideInternal() override;
    void ApplyInfo(std::shared_ptr<Lobby::PlayerPublicInfo> record);
    void U_StatsButtonClicked();
    void U_CatsButtonClicked();
    void CloseClick();
    bool InvokeClick(std::string_view method) override;

    const std::string& ShownId() const { return shownId_; }
    std::string Describe() const;

    void Awake() override;

private:
    void DrawClan(const std::optional<Clan>& clan);

    std::string shownId_;
    std::shared_ptr<Lobby::PlayerPublicInfo> shown_;
    // The clan request in flight: a late answer for another clan or player is dropped.
    std::string awaitedClanId_;
};

}  // namespace Quillory::PlayerProfile
