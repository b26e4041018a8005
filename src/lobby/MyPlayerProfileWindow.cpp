/*
 * Shows the local player's profile in a single window per world and fills it afresh at each
 * opening. Show finds or creates the window, stores the close callback and calls Fill, which
 * copies player info, match statistics and clan data into the labels. Clan data comes through a
 * link that another subsystem sets with GetLinks; without it the window shows the player as having
 * no clan. CloseClick hides the object but keeps it, so the next Show reuses it. Labels are
 * optional throughout: one that is not bound is skipped.
 */
#include "lobby/MyPlayerProfileWindow.h"

#include <algorithm>
#include <memory>

#include "match/stats/PlayerStatistics.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"
#include "ui/RefList.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory::Lobby {

namespace {
using Stats = Match::PlayerStatistics;

void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
// An unbound label reads as "?", so Describe can tell it from a label whose text is empty.
std::string TextOf(const Engine::Ref<Gui::Label>& l) {
    const Gui::Label* label = l.Get();
    return label ? label->text() : std::string("?");
}
}  // namespace

// The instance and the links belong to the current world, so another world starts with its own
// empty set.
MyPlayerProfileWindow::Statics& MyPlayerProfileWindow::S() { return Engine::World::Current().Statics<MyPlayerProfileWindow>(); }
MyPlayerProfileWindow* MyPlayerProfileWindow::Instance() { return S().instance.Get(); }
MyPlayerProfileWindow::Links& MyPlayerProfileWindow::GetLinks() { return S().links; }

// Tests the whole hierarchy: a window that is active itself but sits under a hidden parent does
// not count as shown.
bool MyPlayerProfileWindow::IsShown() {
    auto* w = Instance();
    return w && w->gameObject()->activeInHierarchy();
}

// When the window cannot be created, Show returns early and onClosed is not called, so callers
// must not rely on it to continue.
void MyPlayerProfileWindow::Show(std::function<void()> onClosed) {
    auto& s = S();
    if (!s.instance.Get()) {
        Engine::GameObject* go = UI::WindowTemplates::AddChild(UI::WindowTemplates::LobbyParent(), kTemplatePath, "MyPlayerProfileWindow");
        if (!go) return;
        s.instance = go->GetComponent<MyPlayerProfileWindow>();
        if (!s.instance.Get()) {
            Engine::Debug::LogError(std::string("[MyPlayerProfileWindow] no window component on ") + kTemplatePath);
            return;
        }
    }
    // Replaces the callback of the previous opening; the default null argument clears it.
    s.instance->onClosed_ = std::move(onClosed);
    s.instance->Fill();
}

void MyPlayerProfileWindow::Fill() {
    gameObject()->SetActive(true);
    // Two classes are named MyPlayerInfo: the id comes from the one directly in Quillory, the
    // other values from the one in Player.
    SetText(playerId, Localisation::Localization::Format("key_0785", Quillory::MyPlayerInfo::PlayerId()));
    const std::string trophies = std::to_string(Player::MyPlayerInfo::Trophies());
    for (const auto& l : trophiesLabels) SetText(l, trophies);
    // With no avatar name the widget keeps the texture it already has.
    if (auto* avatar = avatarTexture.Get(); avatar && !Player::MyPlayerInfo::AvatarTexture().empty()) {
        avatar->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{Player::MyPlayerInfo::AvatarTexture(), 0, 0}));
    }
    const int32_t exp = Player::MyPlayerInfo::Experience();
    SetText(playerLevel, std::to_string(Player::MyPlayerInfo::Level()));
    SetText(playerExp, std::to_string(exp));
    if (auto* bar = levelProgressBar.Get()) {
        const int32_t next = Player::MyPlayerInfo::ExperienceForNextLevel();
        // A missing or zero threshold shows an empty bar instead of dividing by it.
        bar->SetValue(next > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(next), 0.0f, 1.0f) : 0.0f);
    }
    auto& links = Stats::GetLinks();
    // An empty result means that no trophy statistic is recorded, or that no reader is linked.
    // That differs from a recorded 0, which is shown as it is.
    std::optional<int32_t> highest = links.read ? links.read(Stats::Trophies) : std::nullopt;
    if (!highest) {
        highest = Player::MyPlayerInfo::Trophies();
        // Opening the window can therefore write a statistic: with nothing recorded and 120
        // trophies now, 120 is set as the highest.
        Stats::Set(Stats::Trophies, *highest);
    }
    SetText(maxTrophiesLabel, std::to_string(*highest));
    SetText(victoriesLabel, std::to_string(Stats::Get(Stats::Victories)));
    SetText(killsLabel, std::to_string(Stats::Get(Stats::Kills)));
    SetText(killRateLabel, Stats::RatioText(Stats::KillDeathRatio()));
    SetText(winRateLabel, Stats::RatioText(Stats::WinRate()));
    const auto& clanLinks = S().links;
    const std::optional<Clan> clan = clanLinks.currentClan ? clanLinks.currentClan() : std::nullopt;
    // Exactly one of the two blocks is switched on, depending on whether a clan came back.
    if (auto* go = playerNotInClan.Get()) go->SetActive(!clan);
    if (auto* go = playerInClan.Get()) go->SetActive(clan.has_value());
    if (clan) {
        if (auto* logo = playerClanTexture.Get(); logo && clan->logo) logo->SetMainTexture(clan->logo);
        // The clan name is text from outside this window, so mark-up in it is stripped before the
        // label could interpret it.
        SetText(playerClanNameLabel, NicknameText::StripMarkup(clan->name));
        SetText(playerClanRoleLabel, clan->role);
        SetText(playerClanTrophiesAmountLabel, std::to_string(clan->trophies));
    }
}

void MyPlayerProfileWindow::CloseClick() {
    gameObject()->SetActive(false);
    // Calls a copy, because the callback may open the window again, and Show would then replace
    // onClosed_ while it is still running.
    if (auto closed = onClosed_) closed();
}

// Maps the handler name given by the UI to the method; false tells the caller that the name is not
// handled here.
bool MyPlayerProfileWindow::InvokeClick(std::string_view method) {
    if (method != "CloseClick") return false;
    CloseClick();
    return true;
}

// Reads the labels back rather than the player data, so the line reports what is displayed, as of
// the last Fill.
std::string MyPlayerProfileWindow::Describe() const {
    const Engine::GameObject* inClan = playerInClan.Get();
    std::string out = TextOf(playerId) + ", level " + TextOf(playerLevel) + ", experience " + TextOf(playerExp) + ", trophies " +
                      (trophiesLabels.empty() ? std::string("?") : TextOf(trophiesLabels.front())) + " (highest " +
                      TextOf(maxTrophiesLabel) + "), victories " + TextOf(victoriesLabel) + ", kills " + TextOf(killsLabel) +
                      ", kill rate " + TextOf(killRateLabel) + ", win rate " + TextOf(winRateLabel) + ", clan: ";
    // The clan labels keep their old text after the player has left a clan, so the block's active
    // flag decides whether they are reported.
    out += inClan && inClan->activeSelf() ? TextOf(playerClanNameLabel) + " (" + TextOf(playerClanRoleLabel) + ", " +
                                                TextOf(playerClanTrophiesAmountLabel) + " trophies)"
                                          : std::string("none");
    return out;
}

void MyPlayerProfileWindow::Register(Engine::ComponentRegistry& registry) {
    using W = MyPlayerProfileWindow;
    // The strings are the field names used by the template data and must match it, whatever the
    // members are called.
    registry.Register<W>("MyPlayerProfileWindow")
        .Setter("trophiesLabels", UI::RefList(&W::trophiesLabels))
        .Reference("avatarTexture", &W::avatarTexture)
        .Reference("maxTrophiesLabel", &W::maxTrophiesLabel)
        .Reference("victoriesLabel", &W::victoriesLabel)
        .Reference("killsLabel", &W::killsLabel)
        .Reference("killRateLabel", &W::killRateLabel)
        .Reference("winRateLabel", &W::winRateLabel)
        .Reference("playerId", &W::playerId)
        .Reference("playerLevel", &W::playerLevel)
        .Reference("playerExp", &W::playerExp)
        .Reference("levelProgressBar", &W::levelProgressBar)
        .Reference("playerInClan", &W::playerInClan)
        .Reference("playerNotInClan", &W::playerNotInClan)
        .Reference("playerClanTexture", &W::playerClanTexture)
        .Reference("playerClanNameLabel", &W::playerClanNameLabel)
        .Reference("playerClanRoleLabel", &W::playerClanRoleLabel)
        .Reference("playerClanTrophiesAmountLabel", &W::playerClanTrophiesAmountLabel);
}

}  // namespace Quillory::Lobby
