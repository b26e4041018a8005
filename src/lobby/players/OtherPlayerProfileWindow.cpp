/*
 * Shows another player's profile from the best record at hand and redraws it when
 * PlayersInfoService reports news. Both Show overloads wrap their input in OtherPlayerProfileArgs;
 * ShowInternal turns that into a record and ApplyInfo writes it to the labels. The clan part may
 * need a separate request through the links, whose answer is checked against the player and clan
 * still shown. shownId_, shown_ and awaitedClanId_ tie these steps together: the id to look up,
 * the record on screen and the clan being waited for.
 */
#include "lobby/players/OtherPlayerProfileWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::PlayerProfile {

namespace {

// Kept per World and reached through GetLinks, so the links set in one World are not seen in
// another.
struct Statics {
    OtherPlayerProfileWindow::Links links;
};

// The helpers here accept references that are not set, so a template lacking a label or object
// still shows the rest of the profile.
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
std::string TextOf(const Engine::Ref<Gui::Label>& l) {
    const Gui::Label* label = l.Get();
    return label ? label->text() : std::string("?");
}
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
// A missing id, an empty one and "0" all count as having no clan.
bool HasClan(const std::optional<std::string>& id) { return id && !id->empty() && *id != "0"; }

}  // namespace

OtherPlayerProfileWindow::Links& OtherPlayerProfileWindow::GetLinks() { return Engine::World::Current().Get<Statics>().links; }

// The negated comparison also catches NaN, which fails every comparison; negative and infinite
// ratios give "--" too. A ratio of 1.5 becomes "1.50", and even the largest float fits the buffer
// with its two decimals.
std::string OtherPlayerProfileWindow::RatioText(float ratio) {
    if (!(ratio >= 0.0f) || !std::isfinite(ratio)) return "--";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(ratio));
    return buffer;
}

// Raises 0 and negative levels to 1. ApplyInfo uses the result both for the label and for finding
// the experience threshold, so the two agree.
int32_t OtherPlayerProfileWindow::ShownLevel(int32_t level) { return std::max(level, 1); }

// A threshold of 0 or less gives an empty bar instead of a division by zero. With a threshold of
// 200, an experience of 150 fills 0.75 and 250 is held at 1.
float OtherPlayerProfileWindow::ExperienceFill(int32_t experience, int32_t threshold) {
    if (threshold <= 0) return 0.0f;
    return std::clamp(static_cast<float>(experience) / static_cast<float>(threshold), 0.0f, 1.0f);
}

// Keeps the record's order but leaves out cats whose Index the inventory does not define, such as
// ones this client has no data for. A record without a list gives an empty result.
std::vector<Lobby::CatShortInfo> OtherPlayerProfileWindow::ListedCats(const Lobby::PlayerPublicInfo& record) {
    std::vector<Lobby::CatShortInfo> out;
    if (!record.Cats) return out;
    auto& inventory = InventoryManager::Instance();
    for (const auto& cat : *record.Cats) {
        if (inventory.IsDefined(cat.Index)) out.push_back(cat);
    }
    return out;
}

void OtherPlayerProfileWindow::Show(const std::string& playerId, const std::string& name) {
    View::Show(OtherPlayerProfileArgs(playerId, name));
}

void OtherPlayerProfileWindow::Show(std::shared_ptr<Lobby::PlayerPublicInfo> record) {
    View::Show(OtherPlayerProfileArgs(std::move(record)));
}

void OtherPlayerProfileWindow::Awake() {
    // The event carries no player id, so the handler searches the caches for the one shown. It
    // uses the same order as ShowInternal, friends first, and skips null entries; if nothing is
    // found the window stays as it is.
    Keep(Lobby::PlayersInfoService::InfoUpdated().Add([this] {
        if (shownId_.empty() || !Lobby::PlayersInfoService::Exists()) return;
        auto& service = Lobby::PlayersInfoService::Instance();
        for (const auto* cache : {&service.FriendInfos, &service.OtherInfos, &service.Infos}) {
            if (auto it = cache->find(shownId_); it != cache->end() && it->second) {
                ApplyInfo(it->second);
                return;
            }
        }
    }));
}

void OtherPlayerProfileWindow::ShowInternal(const OtherPlayerProfileArgs& args) {
    gameObject()->SetActive(true);
    // Each opening starts on the statistics page, so the cats grid is not seen until its button
    // fills it from the new record.
    U_StatsButtonClicked();
    // Must be set before ApplyInfo, which falls back to this id when the record has none.
    shownId_ = args.playerId;
    auto& service = Lobby::PlayersInfoService::Instance();
    service.Watch(shownId_);
    // Sources are tried in order: the record passed in, the three caches, then the substitute if
    // its id matches. The first one found wins.
    std::shared_ptr<Lobby::PlayerPublicInfo> record = args.record;
    if (!record) {
        for (const auto* cache : {&service.FriendInfos, &service.OtherInfos, &service.Infos}) {
            if (auto it = cache->find(shownId_); it != cache->end() && it->second) {
                record = it->second;
                break;
            }
        }
    }
    if (!record && service.SubstituteInfo && service.SubstituteInfo->Id == shownId_) record = service.SubstituteInfo;
    if (!record) {
        // With no record known, a blank one with just the id and name fills the window until an
        // update arrives.
        record = std::make_shared<Lobby::PlayerPublicInfo>();
        record->Id = shownId_;
        record->Nick = args.name;
    }
    ApplyInfo(std::move(record));
}

// A null record leaves the window untouched. Otherwise every label is written again, with defaults
// for absent values, so nothing of the previous player remains.
void OtherPlayerProfileWindow::ApplyInfo(std::shared_ptr<Lobby::PlayerPublicInfo> record) {
    if (!record) return;
    shown_ = std::move(record);
    const auto& info = *shown_;
    // Nicknames, cat names and clan names are stripped of markup, so they appear as plain text and
    // cannot restyle the label.
    SetText(playerNameLabel, NicknameText::StripMarkup(info.Nick.value_or(std::string())));
    SetText(playerIdLabel, "ID: " + info.Id.value_or(shownId_));
    if (auto* avatar = playerAvatarTexture.Get()) {
        const std::string texture = Player::MyPlayerInfo::AvatarTexture(info.AvatarIndex);
        // An empty texture name clears the picture, otherwise the previous player's avatar would
        // stay.
        avatar->SetMainTexture(texture.empty() ? nullptr : std::make_shared<const Gui::Texture>(Gui::Texture{texture, 0, 0}));
    }
    SetText(playerCatNameLabel, info.CurrentCat ? NicknameText::StripMarkup(info.CurrentCat->Name) : std::string());
    SetText(playerTrophiesLabel, std::to_string(info.TrophiesCount()));
    const int32_t level = ShownLevel(info.Level);
    SetText(playerLevelAmountLabel, std::to_string(level));
    SetText(playerExpLabel, std::to_string(info.Experience));
    if (auto* bar = playerExperienceProgressBar.Get()) {
        // Stays 0 without leveling data, which ExperienceFill shows as an empty bar.
        int32_t threshold = 0;
        if (auto leveling = ItemEnvironment::Current().PlayerLeveling()) threshold = leveling->levels.Get(level).exp;
        bar->SetValue(ExperienceFill(info.Experience, threshold));
    }
    SetText(playerCatTrophiesAmountLabel, info.CurrentCat ? std::to_string(info.CurrentCat->Trophies) : std::string("0"));
    SetText(playerCatLevelLabel, info.CurrentCat ? std::to_string(info.CurrentCat->Level) : std::string("1"));
    SetText(playerHighestTrophiesAmountLabel, std::to_string(info.HighestTrophies));
    SetText(playerHighestSeasonTrophiesAmountLabel, std::to_string(info.HighestSeasonTrophies));
    SetText(playerVictoriesAmountLabel, std::to_string(info.Victories));
    SetText(playerKillsAmountLabel, std::to_string(info.Kills));
    SetText(playerKDRatioLabel, RatioText(info.KDRatio));
    SetText(playerWLRatioLabel, RatioText(info.WLRatio));

    // The clan: one request at a time, and an answer counts only for the clan still shown.
    awaitedClanId_.clear();
    if (!HasClan(info.ClanId)) {
        DrawClan(std::nullopt);
        return;
    }
    const auto& links = GetLinks();
    const std::string clanId = *info.ClanId;
    const std::string playerId = info.Id.value_or(shownId_);
    // A clan already known is drawn directly, without a request. An unset link counts the same as
    // an unknown clan.
    if (auto known = links.knownClan ? links.knownClan(clanId, playerId) : std::nullopt) {
        DrawClan(known);
        return;
    }
    // Until the answer comes the player is shown as having no clan, rather than with the clan of
    // the previous profile.
    DrawClan(std::nullopt);
    if (!links.requestClan) return;
    // Set before the request goes out, so that an answer delivered during the call itself is also
    // accepted.
    awaitedClanId_ = clanId;
    links.requestClan(clanId, [self = Engine::Ref<OtherPlayerProfileWindow>(this), clanId, playerId](const Clan& clan) {
        OtherPlayerProfileWindow* w = self.Get();
        // The clan id alone is not enough. If players A and B of clan 7 are opened one after the
        // other, both wait for 7, and only the player id keeps A's answer out of B's profile.
        if (!w || w->awaitedClanId_ != clanId || clan.id != clanId || !w->shown_ ||
            w->shown_->Id.value_or(w->shownId_) != playerId) {
            return;
        }
        // Clearing the id makes a second answer to the same request fall through the check above.
        w->awaitedClanId_.clear();
        w->DrawClan(clan);
    });
}

// The two blocks are always switched as opposites. Without a clan the labels keep their old text,
// which sits in the hidden block.
void OtherPlayerProfileWindow::DrawClan(const std::optional<Clan>& clan) {
    SetActive(playerInClan, clan.has_value());
    SetActive(playerNotInClan, !clan);
    if (!clan) return;
    SetText(playerClanNameLabel, NicknameText::StripMarkup(clan->name));
    SetText(playerClanRoleLabel, clan->roleText);
    SetText(playerClanTrophiesAmountLabel, std::to_string(clan->trophies));
}

// Ends the watch begun in ShowInternal, checking Exists first so that closing does not reach for a
// service that is gone. Clearing the awaited id makes a late clan answer find nothing to match.
void OtherPlayerProfileWindow::HideInternal() {
    if (!shownId_.empty() && Lobby::PlayersInfoService::Exists()) Lobby::PlayersInfoService::Instance().Unwatch(shownId_);
    awaitedClanId_.clear();
    gameObject()->SetActive(false);
}

void OtherPlayerProfileWindow::U_StatsButtonClicked() {
    SetActive(statistic, true);
    SetActive(cats, false);
}

// The page is switched even when there is no grid or record to fill it from.
void OtherPlayerProfileWindow::U_CatsButtonClicked() {
    SetActive(statistic, false);
    SetActive(cats, true);
    auto* grid = catsWrap.Get();
    if (!grid || !shown_) return;
    // A record without a list empties the grid, so the previous player's characters are not shown as this one's.
    const std::vector<Lobby::CatShortInfo> listed = ListedCats(*shown_);
    // This local row serves only to cut the list into rows. It takes the cell count from the
    // template's row, so the split matches the layout, and keeps its default if that row is not
    // set.
    CatsShortWrapGridRow splitter;
    if (const auto* row = catsWrapRow.Get()) splitter.cellsCount = row->cellsCount;
    grid->SetContent(splitter.SplitIntoRows(&listed));
    grid->ResetScroll();
}

void OtherPlayerProfileWindow::CloseClick() { View::Hide(); }

// Returns false for a name it does not handle, so the caller can tell that nothing was run.
bool OtherPlayerProfileWindow::InvokeClick(std::string_view method) {
    if (method == "U_StatsButtonClicked") U_StatsButtonClicked();
    else if (method == "U_CatsButtonClicked") U_CatsButtonClicked();
    else if (method == "CloseClick") CloseClick();
    else return false;
    return true;
}

// Reads the labels rather than the record, so the text reports what is really on screen, with "?"
// for a label that is not set. Whether there is a clan is judged by the block DrawClan switches,
// since its name label may still hold old text.
std::string OtherPlayerProfileWindow::Describe() const {
    const Engine::GameObject* inClan = playerInClan.Get();
    return TextOf(playerNameLabel) + ", " + TextOf(playerIdLabel) + ", level " + TextOf(playerLevelAmountLabel) + ", trophies " +
           TextOf(playerTrophiesLabel) + ", K/D " + TextOf(playerKDRatioLabel) + ", W/L " + TextOf(playerWLRatioLabel) +
           ", clan: " + (inClan && inClan->activeSelf() ? TextOf(playerClanNameLabel) : std::string("none"));
}

void OtherPlayerProfileWindow::Register(Engine::ComponentRegistry& registry) {
    using W = OtherPlayerProfileWindow;
    // The strings are the names by which the template's objects are bound to the members; a
    // reference left unbound is skipped by the helpers above.
    registry.Register<W>("OtherPlayerProfileWindow")
        .Reference("statistic", &W::statistic)
        .Reference("cats", &W::cats)
        .Reference("catsWrap", &W::catsWrap)
        .Reference("catsWrapRow", &W::catsWrapRow)
        .Reference("playerNameLabel", &W::playerNameLabel)
        .Reference("playerIdLabel", &W::playerIdLabel)
        .Reference("playerAvatarTexture", &W::playerAvatarTexture)
        .Reference("playerCatNameLabel", &W::playerCatNameLabel)
        .Reference("playerTrophiesLabel", &W::playerTrophiesLabel)
        .Reference("playerLevelAmountLabel", &W::playerLevelAmountLabel)
        .Reference("playerExpLabel", &W::playerExpLabel)
        .Reference("playerExperienceProgressBar", &W::playerExperienceProgressBar)
        .Reference("playerLeagueTexture", &W::playerLeagueTexture)
        .Reference("playerCatTrophiesAmountLabel", &W::playerCatTrophiesAmountLabel)
        .Reference("playerCatLevelLabel", &W::playerCatLevelLabel)
        .Reference("playerInClan", &W::playerInClan)
        .Reference("playerNotInClan", &W::playerNotInClan)
        .Reference("playerClanTexture", &W::playerClanTexture)
        .Reference("playerClanNameLabel", &W::playerClanNameLabel)
        .Reference("playerClanRoleLabel", &W::playerClanRoleLabel)
        .Reference("playerClanTrophiesAmountLabel", &W::playerClanTrophiesAmountLabel)
        .Reference("playerHighestTrophiesAmountLabel", &W::playerHighestTrophiesAmountLabel)
        .Reference("playerHighestSeasonTrophiesAmountLabel", &W::playerHighestSeasonTrophiesAmountLabel)
        .Reference("playerVictoriesAmountLabel", &W::playerVictoriesAmountLabel)
        .Reference("playerKillsAmountLabel", &W::playerKillsAmountLabel)
        .Reference("playerKDRatioLabel", &W::playerKDRatioLabel)
        .Reference("playerWLRatioLabel", &W::playerWLRatioLabel);
}

}  // namespace Quillory::PlayerProfile
