/*
 * Fills and runs the screen shown after a match: Show reuses or creates one instance, Setup writes
 * the final figures and finds the teammate, and the Reveal coroutine then counts the rewards up
 * step by step. After that the screen lives on events: button clicks arrive through InvokeClick,
 * party changes through OnSquadUpdated and search changes through OnMatchmakingEvent. The
 * coroutine handles countdown_, readyWait_, cooldown_ and searching_ are shared by these handlers,
 * so each handler stops the ones that would still write to the labels it changes. leftSquad_ has
 * to be set before the party is left, because both event handlers return early once it is true.
 * The party itself is reached through Links, whose members may be unset and are tested before use.
 */
#include "economy/rewards/BattleRewardUI.h"

#include <algorithm>
#include <cmath>

#include "bots/BaseBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "core/scene/SceneLoader.h"
#include "core/tools/RandomSource.h"
#include "economy/TokensManager.h"
#include "economy/rewards/IMatchTaskList.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/localisation/Localization.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/start/DevRestartGameController.h"
#include "net/SocketDataUtils.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Services.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "ui/RefList.h"
#include "core/tools/NicknameText.h"

namespace Quillory {

namespace {

using Lobby::PlayerPublicInfo;
using Lobby::PlayersInfoService;
using MatchResult = Match::MatchResult;

// The overloads below share one contract: a reference that is not bound, or whose object is gone,
// is skipped, so a template may lack a widget. The state is written only when it differs from the
// current one.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}
void SetActive(const Engine::Ref<Gui::Label>& label, bool on) {
    if (auto* l = label.Get(); l && l->gameObject()->activeSelf() != on) l->gameObject()->SetActive(on);
}
void SetActive(const Engine::Ref<Gui::Button>& button, bool on) {
    if (auto* b = button.Get(); b && b->gameObject()->activeSelf() != on) b->gameObject()->SetActive(on);
}
void SetText(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void Enable(const Engine::Ref<Gui::Button>& button, bool on) {
    if (auto* b = button.Get()) b->SetIsEnabled(on);
}
// The reset comes first so that a tween which already ran on an earlier showing starts over
// instead of staying at its end.
void PlayFromStart(const Engine::Ref<Tweening::UITweener>& tween) {
    if (auto* t = tween.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
}
std::string Loc(const char* key) { return Localisation::Localization::Get(key); }
std::string LocFormat(const char* key, const std::string& arg) { return Engine::Format(Loc(key), arg); }

// A missing key and a null item both count as 0. Code that must tell "not paid" from "paid zero"
// has to ask contains() as well, as Setup does for trophies.
int32_t CountOf(const BattleReward::Rewards& rewards, const char* key) {
    auto it = rewards.find(key);
    return it != rewards.end() && it->second ? it->second->Count() : 0;
}

// Maps a draw r out of 2^20 to 0.9 + 0.2 * r / 2^20: r = 0 gives 0.9, r = 524288 gives 1.0, and
// the largest r below 2^20 stays just under 1.1.
float Factor() {
    return 0.9f + 0.2f * static_cast<float>(Core::RandomSource::Shared().Next(1 << 20)) / static_cast<float>(1 << 20);
}
// Varies a number by up to a tenth and rounds to the nearest whole: 1000 lands between 900 and
// 1100, while 1 to 4 come back unchanged, so a level or rank of 1 cannot drop to 0. Each call
// draws its own factor, so two calls with the same input may differ.
int32_t Scaled(int32_t v) { return static_cast<int32_t>(std::lround(static_cast<float>(v) * Factor())); }

}  // namespace

// The instance and the links belong to the current world, so both must be looked up again through
// S() after a change of world.
BattleRewardUI::Statics& BattleRewardUI::S() { return Engine::World::Current().Statics<BattleRewardUI>(); }
BattleRewardUI::Links& BattleRewardUI::GetLinks() { return S().links; }
BattleRewardUI* BattleRewardUI::Instance() { return S().instance.Get(); }

bool BattleRewardUI::IsShown() {
    auto* ui = Instance();
    return ui && ui->gameObject()->activeInHierarchy();
}

// Gives the amount to add per tick so that a count ends in about the given duration. With amount
// 10, duration 1 and step 0.25 there are 4 ticks, and 10 / 4 = 2.5 rounds up to 3; the caller
// clips the last tick, so the label shows 3, 6, 9, 10. Both lower bounds of 1 matter: the first
// prevents a division by zero when the duration is shorter than a step, the second keeps the
// callers' loops moving.
int32_t BattleRewardUI::CountStep(int32_t amount, float duration, float step) {
    const int32_t steps = std::max(1, static_cast<int32_t>(std::trunc(duration / step)));
    return std::max(1, static_cast<int32_t>(std::ceil(static_cast<float>(amount) / static_cast<float>(steps))));
}

// Creates the screen from its template only if the current world has none; otherwise the same
// object is set up again, which is why Setup clears what the last match left behind. Returns null
// when the template gives no component, and in that case neither the music nor Setup runs.
BattleRewardUI* BattleRewardUI::Show(Engine::Transform* parent, MatchResult result, int32_t place,
                                     const BattleReward::Rewards& rewards) {
    auto& s = S();
    if (!s.instance.Get()) {
        auto* ui = SocketDataUtils::InstantiateTemplate<BattleRewardUI>(kTemplate, parent);
        if (!ui) return nullptr;
        s.instance = ui;
    }
    auto* ui = s.instance.Get();
    if (s.links.playResultMusic) s.links.playResultMusic(result);
    ui->Setup(result, place, rewards);
    return ui;
}

// Puts the widgets in their starting state and subscribes to three sources: party updates,
// matchmaking events and the trophy bar being filled. The tokens are kept in members because
// OnDestroy needs them to unsubscribe.
void BattleRewardUI::Awake() {
    SetActive(myPreview, false);
    SetActive(squadPreview, false);
    SetActive(myPreviewCP, false);
    SetActive(squadPreviewCP, false);
    SetActive(singleEndButtons, true);
    SetActive(singleSearchButtons, false);
    SetActive(squadEndButtons, false);
    SetActive(defaultStateSquad, false);
    SetActive(readyStateSquad, false);
    SetActive(searchingStateSquad, false);
    SetActive(waitingStateSquad, true);
    SetActive(playButton, true);
    SetActive(waitingSquadmateLabel, false);
    SetActive(squadmateLeaveLabel, false);
    SetActive(timerRandomLabel, false);
    auto& links = S().links;
    if (links.addSquadUpdated) squadToken_ = links.addSquadUpdated([this] { OnSquadUpdated(); });
    matchmakingToken_ = MatchmakingController::S().OnMatchmakingEvent.Add(
        [this](const std::string&, int32_t, int32_t, const Engine::Json&) { OnMatchmakingEvent(); }).Detach();
    // The rank label is written again when the bar reports that it is filled, reading the selected
    // cat at that moment and not a value captured here.
    if (auto* bar = trophiesBarIndicationStep.Get()) {
        barToken_ = bar->Filled.Add([this] {
            if (const auto cat = Player::MyPlayerInfo::SelectedCatItem()) SetText(rankLabel, std::to_string(cat->Rank()));
        }).Detach();
    }
}

// The three callbacks capture a raw this, so they must be removed before the object goes away; a
// later event would otherwise call into a destroyed screen. The bar may already be gone, hence the
// test on its reference.
void BattleRewardUI::OnDestroy() {
    auto& links = S().links;
    if (squadToken_ && links.removeSquadUpdated) links.removeSquadUpdated(squadToken_);
    MatchmakingController::S().OnMatchmakingEvent.Remove(matchmakingToken_);
    if (auto* bar = trophiesBarIndicationStep.Get()) bar->Filled.Remove(barToken_);
    // The bot teammate's record is shown for nobody once the screen is gone.
    if (PlayersInfoService::Exists()) PlayersInfoService::Instance().SubstituteInfo.reset();
}

// An unset link counts as not being in a squad, so the screen then behaves as it does for a solo
// player.
bool BattleRewardUI::InSquad() const {
    const auto& l = S().links;
    return l.isInSquad && l.isInSquad();
}

BattleRewardUI::MemberStatus BattleRewardUI::StatusOf(const std::string& id) const {
    const auto& l = S().links;
    return l.memberStatus ? l.memberStatus(id) : MemberStatus::None;
}

void BattleRewardUI::SetMyStatus(MemberStatus status) {
    if (const auto& l = S().links; l.setMyStatus) l.setMyStatus(status);
}

void BattleRewardUI::Disconnect() {
    if (const auto& l = S().links; l.disconnectRealtime) l.disconnectRealtime();
}

// A bot is recognised by the text "Bot" inside its match id, the same test SetUpTeammates uses.
// Setup clears the id first, so without a teammate this is false.
bool BattleRewardUI::SquadmateIsBot() const { return squadmateId_.find("Bot") != std::string::npos; }

// Prefers the record kept by SetUpTeammates and falls back to the service, where a real player's
// record may turn up later than Setup. The result is empty when neither has a nick, so the
// formatted texts then simply carry no name.
std::string BattleRewardUI::SquadmateNick() const {
    const PlayerPublicInfo* info = squadInfo_ ? squadInfo_.get() : nullptr;
    if (!info && PlayersInfoService::Exists()) info = PlayersInfoService::Instance().Get(squadmateId_);
    return info && info->Nick ? NicknameText::StripMarkup(*info->Nick) : std::string();
}

// Order matters here: the old teammate state is cleared, SetUpTeammates fills it anew, the final
// figures are written, and only then does Reveal start, since it reads the teammate and replaces
// several of these labels. The figures are read as already applied: the cat's trophies and the
// doubler count include this match, so the values before it are worked out backwards.
void BattleRewardUI::Setup(MatchResult result, int32_t place, const BattleReward::Rewards& rewards) {
    (void)result;
    auto& links = S().links;
    squadmateId_.clear();
    squadmateLeftShown_ = squadmateLeftFinal_ = false;
    pressedWithBot_ = false;
    revealFinished_ = false;
    totalSteps_.clear();
    squadInfo_.reset();
    if (links.muteGameSounds) links.muteGameSounds();

    // A training match swaps the container that offers another game for the one that does not.
    const bool training = Modes::GlobalGameModeInfo::CurrentGameMode() == Match::GameMode::BattleRoyaleTraining;
    SetActive(canPlayAgainContaner, !training);
    SetActive(cantPlayAgainContaner, training);
    SetActive(_gameTaskLockedView, false);

    const bool hasTrophies = rewards.contains(BattleReward::kTrophies);
    const int32_t a = CountOf(rewards, BattleReward::kTrophies);
    // Only a gain needs an explicit sign, as a loss brings its own minus: 8 shows as "+8", -3 as
    // "-3" and 0 as "0". The label is left untouched when the reward has no trophy entry.
    if (hasTrophies) SetText(trophiesRewardLabel, Engine::Format("{0}{1}", a > 0 ? "+" : "", std::to_string(a)));

    SetUpTeammates(a);

    myInfo_ = std::make_shared<PlayerPublicInfo>();
    myInfo_->FillFromOwnPlayer();
    SetActive(myPreview, true);
    SetActive(myPreviewCP, true);
    SetText(myPreviewName, myInfo_->Nick ? NicknameText::StripMarkup(*myInfo_->Nick) : std::string());
    // Remembers whether there was a party when the screen opened. OnSquadUpdated uses it to tell a
    // party that broke up from a player who never had one.
    squadIdAtEnd_ = links.squadId ? links.squadId() : std::string();

    SetText(placeLabel, std::to_string(place));
    gameObject()->SetActive(true);

    const int32_t ranks = CountOf(rewards, BattleReward::kRanks);
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    if (a != 0 && cat) {
        const int32_t now = cat->Trophies();
        const int32_t rank = cat->Rank();
        if (auto* bar = trophiesBarIndicationStep.Get()) {
            // Works back from the current cat. With 108 trophies, a gain of 8, rank 5 and one rank
            // gained, the bar gets 100 and 108, then the thresholds of rank 5 (the next one before
            // the match) and rank 6 (the next one now). The lower bound of 1 keeps the earlier
            // rank valid when the gained ranks would take it below 1.
            bar->Setup(now - a, now, CatItem::RankThresholdOf(std::max(1, rank - ranks) + 1), CatItem::RankThresholdOf(rank + 1));
            if (auto* all = allIndicationsGroup.Get()) all->AddStep(bar);
        }
    }
    if (cat) SetText(rankLabel, std::to_string(cat->Rank()));

    // The group outlives a showing, so its steps are removed here; the doubler steps are added
    // below only when this match used doublers.
    if (auto* group = rewardsIndicationsGroup.Get()) {
        group->ResetState();
        group->indicationSteps.clear();
    }
    const int32_t p = CountOf(rewards, BattleReward::kTokens);
    if (p > 0) {
        SetText(resultResultLabel, Loc("key_0377") + " " + std::to_string(place));
        SetText(resultLabel, std::to_string(p));
    }
    SetActive(resultObj, p > 0);
    int32_t d = 0, doublersBefore = 0;
    if (rewards.contains(BattleReward::kTokensForDoublers)) {
        d = CountOf(rewards, BattleReward::kTokensForDoublers);
        // The inventory no longer holds the doublers just spent, so they are added back to get the
        // earlier count. With 40 left and 20 spent the label starts at 60, and the indication
        // below runs from 60 to 40.
        doublersBefore = InventoryManager::Instance().GetCount(*ItemParams::Create(5001)) + d;
    }
    const int32_t u = CountOf(rewards, BattleReward::kRankTokens);
    if (u > 0) SetText(rankUpLabel, std::to_string(u));
    // The total leaves out the doubled part, which is added by the indication and by Reveal. For
    // 30 tokens by place, 10 for rank and 20 doubled, the label starts at 40 and the indication
    // runs from 40 to 60.
    SetText(totalLabel, std::to_string(p + u));
    if (d > 0) {
        SetText(doublerLabel, std::to_string(doublersBefore));
        if (auto* total = totalTokensCountIndication.Get()) total->Setup(p + u, p + u + d, "{0}");
        if (auto* doubled = doublerTokensIndication.Get()) doubled->Setup(doublersBefore, doublersBefore - d, "{0}");
        if (auto* group = rewardsIndicationsGroup.Get()) {
            group->AddStep(totalTokensCountIndication.Get());
            group->AddStep(doublerTokensIndication.Get());
            if (auto* all = allIndicationsGroup.Get()) all->AddStep(group);
        }
    }
    SetActive(doublerObj, d > 0);
    const int32_t div = CountOf(rewards, BattleReward::kDivTokens);
    const int32_t pass = CountOf(rewards, BattleReward::kPassTokens);
    if (div > 0) SetText(divTokensLabel, std::to_string(div));
    if (pass > 0) SetText(passTokensLabel, std::to_string(pass));

    // An earlier reveal may still be running when the screen is shown again. It has to stop first,
    // or two coroutines would write different counts to the same labels.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Reveal(p, u, d, div, pass));
}

// Finds the local player's teammate and fills the second preview. A mode that is not battle
// royale, a match without teams and a team with nobody else in it all end in the plain "play
// again" text, with squadmateId_ left empty.
void BattleRewardUI::SetUpTeammates(int32_t trophies) {
    auto& links = S().links;
    auto* br = dynamic_cast<Modes::BattleRoyaleGameModeController*>(Modes::BaseGameModeController::Instance());
    if (!br || !br->IsTeamMatch()) {
        SetText(playAgainWithLabel, Loc("key_0184"));
        return;
    }
    // Kept as a member because the answer is still needed after the party has broken up, when the
    // link can no longer be relied on to describe it.
    wasRandomSquad_ = links.isRandomSquad && links.isRandomSquad();
    const std::string me = MyPlayerInfo::PlayerId();
    const std::set<std::string>* team = nullptr;
    for (const auto& [number, ids] : br->TeamPlayers()) {
        if (ids.contains(me)) team = &ids;
    }
    // The team includes the local player, so fewer than two ids means there is no teammate to
    // show.
    if (!team || team->size() < 2) {
        SetText(playAgainWithLabel, Loc("key_0184"));
        return;
    }
    auto& service = PlayersInfoService::Instance();
    // One teammate is kept. In a larger team each pass overwrites the one before, so the last id
    // in the set's order, other than the player's own, remains.
    for (const auto& id : *team) {
        if (id == me) continue;
        std::shared_ptr<PlayerPublicInfo> info;
        if (id.find("Bot") != std::string::npos) {
            info = BotInfo(id);
            // The generated record carries a random id of its own, so it is stored in the service
            // under the bot's match id, which is the key the rest of this screen uses.
            if (info) service.Infos[id] = info;
        } else if (auto* cached = service.Get(id)) {
            // A copy keeps this screen's record apart from the service's cached one. Without a
            // cached record the pointer stays null and SquadmateNick asks the service again on
            // each call.
            info = std::make_shared<PlayerPublicInfo>(*cached);
        }
        SetActive(squadPreview, true);
        SetActive(squadPreviewCP, true);
        squadInfo_ = info;
        squadmateId_ = id;
    }
    (void)trophies;
    SetText(squadPreviewName, SquadmateNick());
    SetActive(myPreviewName, true);
    SetActive(squadPreviewName, true);
    if (auto* all = allIndicationsGroup.Get(); all && characterSquadGroup.Get()) {
        auto& steps = all->indicationSteps;
        // Places the squad group second when the list already has a step, and first when it is
        // empty. Without the minimum, inserting at index 1 of an empty list would go past its end.
        const size_t at = std::min<size_t>(1, steps.size());
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(at), Engine::Ref<UI::IndicationStepAbstract>(characterSquadGroup.Get()));
    }
    SetText(playAgainWithLabel, LocFormat("key_0818", SquadmateNick()));
}

// A plausible player made from the local player's own numbers; its random id may be a real
// player's, so it is marked as a bot and no social action may use it.
std::shared_ptr<PlayerPublicInfo> BattleRewardUI::BotInfo(const std::string& botId) {
    // The entity stays null when there is no bot manager, the id is unknown or the bot object is
    // gone. The record is still built then, with the bot's id as its nick and without a cat of its
    // own.
    const auto* bots = BotAI::InGameBotsManager::Instance();
    const Match::PlayerBaseEntity* entity = nullptr;
    if (bots) {
        auto it = bots->Bots().find(botId);
        if (it != bots->Bots().end() && it->second.Get()) entity = it->second->Entity();
    }
    const std::string own = MyPlayerInfo::PlayerId();
    PlayerPublicInfo mine(own, nullptr);
    if (PlayersInfoService::Exists()) {
        if (auto* cached = PlayersInfoService::Instance().Get(own)) mine = *cached;
    }
    // A cached record may lack the cats, or there may be none cached at all. The local player's
    // own record is then parsed instead, so the figures below have a base.
    if (!mine.Cats) {
        const Engine::Json record = Player::MyPlayerInfo::BuildRecord();
        mine.Parse(record);
    }
    // The figures are put into the keyed form that the PlayerPublicInfo constructor reads, so the
    // bot's record is built the same way as one parsed from data. The fields set after
    // construction are those that must hold an exact value whatever the parsing yields.
    Engine::Json wire = Engine::Json::object();
    wire["nick"] = botId;
    wire["level"] = mine.Level + Core::RandomSource::Shared().Next(3);
    wire["skin"] = "";
    wire["experience"] = Scaled(mine.Experience);
    Engine::Json cats = Engine::Json::array();
    const auto& own_cats = mine.Cats ? *mine.Cats : std::vector<Lobby::CatShortInfo>{};
    // Takes the first half of the player's cats, rounded down: five cats give two, and one cat
    // gives none. The cat the bot played is added separately below.
    for (size_t i = 0; i < own_cats.size() / 2; ++i) cats.push_back(own_cats[i].ToDictionary());
    const std::string character = entity ? entity->CharacterName() : std::string();
    const auto cat = character.empty() ? nullptr : InventoryManager::Instance().GetByTypeAndName(ItemType::Cat, character);
    // Without a current cat the base is level 1, 0 trophies and rank 1, and Scaled leaves these
    // three numbers as they are.
    const Lobby::CatShortInfo current = mine.CurrentCat.value_or(Lobby::CatShortInfo(0, 1, 0, 1));
    if (cat) {
        cats.push_back(Lobby::CatShortInfo(cat->Id(), Scaled(current.Level), Scaled(current.Trophies), Scaled(current.Rank))
                           .ToDictionary());
    }
    wire["cats"] = cats;
    wire["currentcat"] = character;
    // These three are drawn once and kept, since they go both into the keyed data and into the
    // fields below. Calling Scaled again would give a second, different figure.
    const int32_t trophies = Scaled(mine.TrophiesCount());
    const int32_t highest = Scaled(mine.HighestTrophies);
    const int32_t season = Scaled(mine.HighestSeasonTrophies);
    wire["scores"] = Engine::Json{{"0", trophies}};
    wire["clan_id"] = "-1";
    wire["hr"] = highest;
    wire["hsr"] = season;
    wire["v"] = Scaled(mine.Victories);
    wire["k"] = Scaled(mine.Kills);
    wire["kd"] = mine.KDRatio * Factor();
    wire["wl"] = mine.WLRatio * Factor();
    auto info = std::make_shared<PlayerPublicInfo>(std::to_string(10000 + Core::RandomSource::Shared().Next(60000)), &wire);
    info->Nick = entity ? NicknameText::StripMarkup(entity->Nickname()) : botId;
    info->SetTrophiesCount(trophies);
    info->HighestTrophies = highest;
    info->HighestSeasonTrophies = season;
    info->IsBot = true;
    // One substitute record is held at a time. OnDestroy and LobbyButtonCLick clear it, so it does
    // not outlast this screen.
    PlayersInfoService::Instance().SubstituteInfo = info;
    return info;
}

// Plays the screen in a fixed order: everything hidden, trophy bar, tokens by place, rank-up
// tokens, doubled tokens, division tokens, pass tokens, tasks, and the buttons last. The arguments
// are copies of the figures from Setup, so later changes to the reward do not affect a running
// reveal. Other handlers can run during each wait, so party state is asked for again after it, not
// remembered.
Engine::Routine BattleRewardUI::Reveal(int32_t p, int32_t u, int32_t d, int32_t div, int32_t pass) {
    auto& links = S().links;
    SetActive(_gameTasksWindow, false);
    SetActive(buttonsContainer, false);
    SetActive(x2Object, false);
    SetActive(x2Label, false);
    SetActive(tokensScoreLabel, false);
    SetActive(tokensTypeLabel, false);
    SetText(tokensScoreLabel, "0");
    SetActive(totalObj, false);
    SetActive(divTokensObj, false);
    SetActive(rewardsContainer, false);
    SetActive(passTokensGrid, false);
    SetActive(closePassLabel, false);
    SetActive(thereIsNotCatPassTokensLabel, false);
    SetActive(catPassIsOpenedLabel, false);
    for (auto& icon : passTokenScalers) {
        if (auto* t = icon.Get()) t->gameObject()->SetActive(false);
    }
    SetActive(blueTotalTokensBG, true);
    SetActive(orangeTotalTokensBG, false);
    if (links.hideDamagePopups) links.hideDamagePopups();
    if (auto* bar = trophiesBarIndicationStep.Get()) bar->ResetState();
    PlayFromStart(trophyBarAlpha);
    PlayFromStart(trophyBarScaler);
    co_await Engine::WaitForSeconds(tokenStepDelay * 0.5f);

    if (auto* bar = trophiesBarIndicationStep.Get()) {
        bar->Play();
        // The reference is fetched anew on each check, so a bar destroyed in the meantime ends the
        // wait instead of holding up the rest of the reveal forever.
        co_await Engine::WaitUntil([this] {
            auto* b = trophiesBarIndicationStep.Get();
            return !b || !b->IsPlaying();
        });
    }

    SetActive(rewardsContainer, true);
    PlayFromStart(rewardContainerAlpha);
    co_await Engine::WaitForSeconds(tokenStepDelay);

    // The party may have ended during the waits above, so the text is chosen again here. A bot
    // teammate keeps the text with its name although there is no real party with it.
    if (!InSquad()) {
        SetText(playAgainWithLabel, SquadmateIsBot() ? LocFormat("key_0818", SquadmateNick()) : Loc("key_0184"));
    }
    SetActive(totalObj, true);
    SetActive(tokensScoreLabel, true);
    PlayFromStart(totalObjScaler);
    co_await Engine::WaitForSeconds(tokenStepDelay);

    SetActive(tokensTypeLabel, true);
    // The running total is carried through the next three counts, so the label climbs without
    // starting over: with 30, 10 and 20 it goes from 0 to 30, on to 40 and then to 60.
    int32_t c = 0;
    if (p > 0) {
        SetText(tokensTypeLabel, Loc("key_0183"));
        PlayFromStart(tokensScaler);
        const int32_t step = CountStep(p, placeTime, oneStep);
        while (c < p) {
            // The minimum clips the last tick, so the count ends exactly on the reward even when
            // the step does not divide it.
            c = std::min(p, c + step);
            SetText(totalLabel, std::to_string(c));
            totalSteps_.push_back(c);
            co_await Engine::WaitForSeconds(oneStep);
        }
        co_await Engine::WaitForSeconds(tokenStepDelay);
    } else if (TokensManager::Count() == 0) {
        // Reached only when the place paid nothing and the player's token count is zero as well.
        SetActive(thereIsNotCatPassTokensLabel, true);
    }

    if (u > 0) {
        SetText(tokensTypeLabel, Loc("key_0634"));
        PlayFromStart(tokensScaler);
        const int32_t step = CountStep(u, rankUpTime, oneStep);
        // The bound is the sum with the place tokens, because c already stands at p when this
        // count begins.
        while (c < p + u) {
            c = std::min(p + u, c + step);
            SetText(totalLabel, std::to_string(c));
            totalSteps_.push_back(c);
            co_await Engine::WaitForSeconds(oneStep);
        }
    }
    co_await Engine::WaitForSeconds(tokenStepDelay * 0.5f);

    // Started without being awaited: the caption changes a tenth of a second later while this
    // coroutine goes on to the doubled tokens.
    StartCoroutine(TokensTypeAfter());
    if (d >= 1) {
        SetActive(x2Object, true);
        SetActive(x2Label, true);
        SetText(x2Label, std::to_string(d));
        SetActive(blueTotalTokensBG, false);
        SetActive(orangeTotalTokensBG, true);
        PlayFromStart(x2TokenScaler);
        PlayFromStart(x2TokenAlpha);
        const int32_t step = CountStep(d, doubleTokenTime, oneStep);
        co_await Engine::WaitForSeconds(tokenStepDelay);
        int32_t x2 = d;
        while (c < p + u + d) {
            c = std::min(p + u + d, c + step);
            SetText(totalLabel, std::to_string(c));
            totalSteps_.push_back(c);
            // The doubler label falls by the same step by which the total rises. For 10 doubled
            // tokens and a step of 3 it shows 7, 4, 1 and 0; the lower bound stops the last tick
            // from showing -2.
            x2 = std::max(0, x2 - step);
            SetText(x2Label, std::to_string(x2));
            co_await Engine::WaitForSeconds(oneStep);
        }
        SetActive(x2Label, false);
        co_await Engine::WaitForSeconds(tokenStepDelay);
    }

    SetActive(divTokensObj, true);
    PlayFromStart(divTokenScaler);
    PlayFromStart(divTokenAlpha);
    // Setup wrote the final amount into this label, so it is put back to zero before counting. A
    // reward without division tokens keeps the zero on show.
    SetText(divTokensLabel, "0");
    co_await Engine::WaitForSeconds(tokenStepDelay);
    if (div > 0) {
        const int32_t step = CountStep(div, divTokensTime, oneStep);
        for (int32_t shown = 0; shown < div;) {
            shown = std::min(div, shown + step);
            SetText(divTokensLabel, std::to_string(shown));
            co_await Engine::WaitForSeconds(oneStep);
        }
    }

    const auto* unlocking = RemoteConfigs::MetaUnlocking<MetaUnlockingConfig>();
    // Compares ranked battles played with the configured number and picks one of three views. For
    // a limit of 5, 6 battles show the token icons, exactly 5 shows the "opened" label, and 3
    // shows the closed text with 2 battles to go. Without the config the limit is 0.
    const int32_t b = unlocking ? unlocking->Get("BP") : 0;
    const int32_t n = Match::PlayerStatistics::Get(Match::PlayerStatistics::RankedBattles);
    if (n > b) {
        SetActive(passTokensGrid, true);
        // Bounded by the reward and by the icons the template provides, so 5 pass tokens with 3
        // icons light up three. An empty icon reference still takes its delay.
        for (int32_t i = 0; i < pass && i < static_cast<int32_t>(passTokenScalers.size()); ++i) {
            if (auto* t = passTokenScalers[static_cast<size_t>(i)].Get()) {
                t->gameObject()->SetActive(true);
                PlayFromStart(passTokenScalers[static_cast<size_t>(i)]);
            }
            co_await Engine::WaitForSeconds(tokenStepDelay);
        }
    } else if (n == b) {
        SetActive(catPassIsOpenedLabel, true);
    } else {
        SetText(closePassLabel, Engine::Format(Loc("key_0736"), std::to_string(b - n)));
        SetActive(closePassLabel, true);
    }

    ShowTasks(p + u + d);

    // The buttons come last, so the result has been played through before the player gets them;
    // revealFinished_ is set only once this point is reached.
    SetActive(buttonsContainer, true);
    PlayFromStart(buttonsContainerAlpha);
    PlayFromStart(buttonsContainerScaler);
    revealFinished_ = true;
}

void BattleRewardUI::ShowTasks(int32_t tokens) {
    // Without a task window or a running mode nothing is shown: Setup has already hidden the
    // locked view, and Reveal the task window.
    if (!_gameTasksWindow.Get() || !Modes::BaseGameModeController::Instance()) return;
    auto& tasks = Engine::Services::Of(*world()).Get<IMatchTaskList>();
    if (Player::MyPlayerInfo::Trophies() - tokens < 80 || !tasks.IsActive()) {
        // The locked view and the task window exclude each other, so both are written in either
        // branch.
        SetActive(_gameTaskLockedView, true);
        SetActive(_gameTasksWindow, false);
    } else {
        SetActive(_gameTaskLockedView, false);
        SetActive(_gameTasksWindow, true);
        tasks.Show(*_gameTasksWindow);
    }
    PlayFromStart(tasksScaler);
    PlayFromStart(tasksAlpha);
}

Engine::Routine BattleRewardUI::TokensTypeAfter() {
    co_await Engine::WaitForSeconds(0.1f);
    SetText(tokensTypeLabel, Loc("key_0379"));
    PlayFromStart(tokensScaler);
}

// Never ends by itself; whoever finishes or changes the search must stop searching_. The flag is
// read on each pass, so the text follows a switch between waiting for the teammate and searching,
// and the dots cycle through 0, 1, 2 and 3.
Engine::Routine BattleRewardUI::SearchingText() {
    for (;;) {
        const std::string base =
            waitingForSquadmate_ ? LocFormat("key_0830", SquadmateNick()) : Loc("key_0384");
        const std::string text = base + std::string(static_cast<size_t>(dots_), '.');
        SetText(searchingLabel, text);
        SetText(searchingSquadLabel, text);
        if (waitingForSquadmate_) SetText(waitingSquadmateLabel, text);
        dots_ = (dots_ + 1) % 4;
        co_await Engine::WaitForSeconds(0.5f);
    }
}

// Only drives the label; the decision when time runs out is made in ReadyWait. Zero is shown for a
// second too, so Countdown(6) runs for about 7 seconds. When stopped early it does not hide the
// label, so callers that no longer want it do that themselves.
Engine::Routine BattleRewardUI::Countdown(int32_t seconds) {
    for (int32_t n = seconds; n >= 0; --n) {
        SetText(timerRandomLabel, std::to_string(n));
        co_await Engine::WaitForSeconds(1.0f);
    }
    SetActive(timerRandomLabel, false);
}

// Blocks a second press for the first second, the same time ReadyWait takes to report the player
// as ready. If this coroutine is stopped halfway the button stays disabled, so code that stops
// cooldown_ must enable the button or start the cooldown again.
Engine::Routine BattleRewardUI::PlayButtonCooldown() {
    Enable(playButton, false);
    co_await Engine::WaitForSeconds(1.0f);
    Enable(playButton, true);
}

// Reports the player as ready after 1 second and gives the teammate 5 more, which matches the 0 of
// Countdown(6). If everyone is ready by then it does nothing, since OnSquadUpdated has that case.
// A bot never answers, so with one the wait always ends in leaving and offering a new game.
Engine::Routine BattleRewardUI::ReadyWait() {
    co_await Engine::WaitForSeconds(1.0f);
    SetMyStatus(MemberStatus::Ready);
    co_await Engine::WaitForSeconds(5.0f);
    const auto& links = S().links;
    if (SquadmateIsBot() || !(links.allMembersReady && links.allMembersReady())) {
        // StopTimers is not used here because it would also stop readyWait_, which is this very
        // coroutine.
        StopCoroutine(countdown_);
        StopCoroutine(cooldown_);
        SetActive(timerRandomLabel, false);
        SetActive(playButton, true);
        Enable(playButton, true);
        SetText(playAgainWithLabel, Loc("key_0831"));
        leftSquad_ = true;  // before leaving: the party's answer is not this screen's to handle
        if (links.leaveSquad) links.leaveSquad();
    }
}

void BattleRewardUI::StopTimers() {
    StopCoroutine(countdown_);
    StopCoroutine(readyWait_);
}

// What a press does depends on the teammate. With a bot the first press acts out a wait and the
// next one starts a solo search. In a squad the first press reports the player as ready, and a
// press when already ready leaves the squad and searches alone. Without a squad the search starts
// at once.
void BattleRewardUI::GoToGameButtonClick() {
    const auto& links = S().links;
    if (SquadmateIsBot()) {
        if (!pressedWithBot_) {
            SetActive(playButton, true);
            SetActive(timerRandomLabel, true);
            SetText(playAgainWithLabel, LocFormat("key_0822", SquadmateNick()));
            StopTimers();
            countdown_ = StartCoroutine(Countdown(6));
            readyWait_ = StartCoroutine(ReadyWait());
            pressedWithBot_ = true;
            return;
        }
        // A later press with a bot ends the acted-out wait. The timers must stop before the search
        // starts, or ReadyWait would still fire and change the buttons during it.
        StopCoroutine(cooldown_);
        Enable(playButton, true);
        StopTimers();
        SetActive(timerRandomLabel, false);
        StartSingleSearch();
        return;
    }
    if (InSquad()) {
        if (StatusOf(MyPlayerInfo::PlayerId()) != MemberStatus::Ready) {
            if (wasRandomSquad_) {
                SetActive(playButton, true);
                SetActive(timerRandomLabel, true);
                // The teammate is already waiting, so no countdown is needed: reporting ready
                // completes the pair and the screen goes straight to the waiting state.
                if (StatusOf(squadmateId_) == MemberStatus::Ready) {
                    SetMyStatus(MemberStatus::Ready);
                    WaitForSquadmate();
                } else {
                    SetText(playAgainWithLabel, LocFormat("key_0822", SquadmateNick()));
                    StopCoroutine(cooldown_);
                    cooldown_ = StartCoroutine(PlayButtonCooldown());
                    StopTimers();
                    countdown_ = StartCoroutine(Countdown(6));
                    readyWait_ = StartCoroutine(ReadyWait());
                }
            } else {
                // In a squad that was not formed at random there is no time limit: the button
                // gives way to a waiting text until the next party update.
                SetMyStatus(MemberStatus::Ready);
                SetActive(playButton, false);
                SetActive(waitingSquadmateLabel, true);
                SetText(waitingSquadmateLabel, LocFormat("key_0823", SquadmateNick()));
            }
            return;
        }
        StopTimers();
        SetActive(timerRandomLabel, false);
        leftSquad_ = true;  // before leaving: the party's answer is not this screen's to handle
        if (links.leaveSquad) links.leaveSquad();
    }
    StartSingleSearch();
}

// Shared by solo players, bot teammates and players who have just left a squad. The previous text
// loop is stopped before a new one starts, since two of them would advance the same dot counter
// and write the same labels.
void BattleRewardUI::StartSingleSearch() {
    Disconnect();
    MatchmakingController::StartSearch();
    SetActive(singleEndButtons, false);
    SetActive(singleSearchButtons, true);
    StopTimers();
    StopCoroutine(searching_);
    searching_ = StartCoroutine(SearchingText());
}

void BattleRewardUI::WaitForSquadmate() {
    const auto& links = S().links;
    SetActive(playButton, false);
    SetActive(waitingSquadmateLabel, true);
    SetText(waitingSquadmateLabel, LocFormat("key_0830", SquadmateNick()));
    // Set before SearchingText starts, because that coroutine chooses its wording from this flag.
    waitingForSquadmate_ = true;
    // Only the squad master may go back while the pair is waiting; for the other member the button
    // stays disabled until OnSquadUpdated enables it again.
    if (exitButton.Get()) exitButton->SetIsEnabled(links.isSquadMaster && links.isSquadMaster());
    StopCoroutine(cooldown_);
    Enable(playButton, true);
    StopCoroutine(searching_);
    StopTimers();
    searching_ = StartCoroutine(SearchingText());
    Disconnect();
}

// Handles two situations: the player is no longer in a squad, or is still in one whose members
// changed status. It can be called many times with the same state, so the one-time messages are
// guarded by flags. After the player has left by choice, updates are ignored.
void BattleRewardUI::OnSquadUpdated() {
    if (leftSquad_) return;
    const auto& links = S().links;
    if (!InSquad()) {
        // There was no party when the screen opened, so this update does not concern it and a
        // running solo search must not be stopped.
        if (squadIdAtEnd_.empty()) return;
        StopCoroutine(cooldown_);
        StopCoroutine(searching_);
        StopTimers();
        // A squad that was not random ends with a message naming the teammate and no play button.
        // A random one offers the button again for a new game.
        if (!wasRandomSquad_) {
            SetActive(playButton, false);
            SetActive(waitingSquadmateLabel, false);
            // The button is hidden at this point but is still enabled, because stopping the
            // cooldown above may have left it disabled.
            Enable(playButton, true);
            SetActive(squadmateLeaveLabel, true);
            SetText(squadmateLeaveLabel, LocFormat("key_0824", SquadmateNick()));
            waitingForSquadmate_ = false;
        } else {
            SetActive(timerRandomLabel, false);
            SetActive(waitingSquadmateLabel, false);
            SetActive(playButton, true);
            Enable(playButton, true);
            SetText(playAgainWithLabel, Loc("key_0831"));
        }
        // A search begun for the pair must not go on once the pair is gone, so it is stopped and
        // the end buttons return. The exit button may have been disabled by WaitForSquadmate or
        // OnMatchmakingEvent.
        MatchmakingController::Stop();
        SetActive(singleEndButtons, true);
        SetActive(singleSearchButtons, false);
        Disconnect();
        Enable(exitButton, true);
        return;
    }
    const bool master = links.isSquadMaster && links.isSquadMaster();
    // Only the member who is not the master gets the message that the squad is closing.
    if (links.squadClosing && links.squadClosing() && !master) {
        SetActive(playButton, false);
        SetActive(waitingSquadmateLabel, false);
        SetActive(squadmateLeaveLabel, true);
        SetText(squadmateLeaveLabel, LocFormat("key_0825", SquadmateNick()));
        // With both flags set, later updates no longer replace this message in the branch for
        // squads that are not random; Setup clears them for the next match.
        squadmateLeftShown_ = squadmateLeftFinal_ = true;
        Enable(exitButton, true);
    } else if (links.allMembersReady && links.allMembersReady()) {
        WaitForSquadmate();
    }
    const bool meReady = StatusOf(MyPlayerInfo::PlayerId()) == MemberStatus::Ready;
    const bool mateReady = StatusOf(squadmateId_) == MemberStatus::Ready;
    if (links.isRandomSquad && links.isRandomSquad()) {
        // The teammate pressed first. The player gets a 5-second countdown as a prompt, but no
        // ReadyWait is started, so its end merely hides the label.
        if (!meReady && mateReady) {
            SetActive(playButton, true);
            SetActive(timerRandomLabel, true);
            SetText(playAgainWithLabel, LocFormat("key_0820", SquadmateNick()));
            SetActive(waitingSquadmateLabel, false);
            SetActive(squadmateLeaveLabel, false);
            StopCoroutine(countdown_);
            countdown_ = StartCoroutine(Countdown(5));
        }
    } else if (!squadmateLeftFinal_) {
        if (!meReady && mateReady) SetText(playAgainWithLabel, LocFormat("key_0820", SquadmateNick()));
        // The teammate went back to the lobby. The message is shown once, and the exit button is
        // enabled so that the player is not held on this screen.
        if (StatusOf(squadmateId_) == MemberStatus::InLobby && !squadmateLeftShown_) {
            SetActive(playButton, false);
            SetActive(waitingSquadmateLabel, false);
            SetActive(squadmateLeaveLabel, true);
            SetText(squadmateLeaveLabel, LocFormat("key_0825", SquadmateNick()));
            SetMyStatus(MemberStatus::InBattle);
            squadmateLeftShown_ = squadmateLeftFinal_ = true;
            Enable(exitButton, true);
        }
    }
}

// Once matchmaking reports something, the ways to back out are disabled and the texts stop moving.
// The event's own values are not used. After the player has chosen to leave, the event is ignored
// like a party update.
void BattleRewardUI::OnMatchmakingEvent() {
    if (leftSquad_) return;
    if (InSquad()) Enable(exitButton, false);
    Enable(cancelSingleButton, false);
    StopCoroutine(searching_);
    StopTimers();
}

// Going back treats the two kinds of squad differently. A random squad is left and its search
// stopped. Any other squad is kept, and only a master who is searching tells the others, by
// clearing the mode parameters and reporting InLobby.
void BattleRewardUI::LobbyButtonCLick() {
    const auto& links = S().links;
    if (InSquad()) {
        if (links.isRandomSquad && links.isRandomSquad()) {
            if (MatchmakingController::IsSearching()) MatchmakingController::Stop();
            leftSquad_ = true;
            if (links.leaveSquad) links.leaveSquad();
        } else if (MatchmakingController::IsSearching() && links.isSquadMaster && links.isSquadMaster()) {
            if (links.sendNoModeParams) links.sendNoModeParams();
            SetMyStatus(MemberStatus::InLobby);
        }
        // Set even when the squad is kept: updates that arrive while the lobby loads must not
        // change this screen any more.
        leftSquad_ = true;
    }
    if (auto* restart = Modes::DevRestartGameController::Instance()) restart->ClearRestart();
    // Cleared before the lobby loads, so the bot's invented record is not shown there in place of
    // a real one.
    if (PlayersInfoService::Exists()) PlayersInfoService::Instance().SubstituteInfo.reset();
    Disconnect();
    SetActive(myPreview, false);
    SetActive(squadPreview, false);
    if (auto* loader = Core::SceneLoader::Instance()) loader->LoadLobby();
}

// Undoes StartSingleSearch on screen: the end buttons return, and the text loop, which would
// otherwise run on, is stopped.
void BattleRewardUI::CancelFindSingleMatch() {
    MatchmakingController::Stop();
    SetActive(singleEndButtons, true);
    SetActive(singleSearchButtons, false);
    StopTimers();
    StopCoroutine(searching_);
}

// Maps a handler name, as text, to the method. The match is exact, including the capital L in
// "LobbyButtonCLick", so a renamed method needs its string kept in step with whoever sends it. An
// unknown name changes nothing and returns false.
bool BattleRewardUI::InvokeClick(std::string_view method) {
    if (method == "GoToGameButtonClick") {
        GoToGameButtonClick();
    } else if (method == "LobbyButtonCLick") {
        LobbyButtonCLick();
    } else if (method == "CancelFindSingleMatch") {
        CancelFindSingleMatch();
    } else {
        return false;
    }
    return true;
}

// Ties names to members so that the widgets and timings can be filled in from outside. The names
// are plain strings which the compiler does not compare with the members, so a misspelt one builds
// without complaint.
void BattleRewardUI::Register(Engine::ComponentRegistry& registry) {
    using T = BattleRewardUI;
    auto b = registry.Register<BattleRewardUI>("BattleRewardUI");
    b.Reference("myPreview", &T::myPreview).Reference("squadPreview", &T::squadPreview);
    b.Reference("myPreviewCP", &T::myPreviewCP).Reference("squadPreviewCP", &T::squadPreviewCP);
    b.Reference("myPreviewName", &T::myPreviewName).Reference("squadPreviewName", &T::squadPreviewName);
    b.Reference("placeLabel", &T::placeLabel).Reference("rankLabel", &T::rankLabel);
    b.Reference("trophiesRewardLabel", &T::trophiesRewardLabel).Reference("resultResultLabel", &T::resultResultLabel);
    b.Reference("resultLabel", &T::resultLabel).Reference("doublerLabel", &T::doublerLabel);
    b.Reference("rankUpLabel", &T::rankUpLabel).Reference("totalLabel", &T::totalLabel);
    b.Reference("divTokensLabel", &T::divTokensLabel).Reference("passTokensLabel", &T::passTokensLabel);
    b.Reference("tokensTypeLabel", &T::tokensTypeLabel).Reference("tokensScoreLabel", &T::tokensScoreLabel);
    b.Reference("x2Label", &T::x2Label).Reference("closePassLabel", &T::closePassLabel);
    b.Reference("waitingSquadmateLabel", &T::waitingSquadmateLabel).Reference("squadmateLeaveLabel", &T::squadmateLeaveLabel);
    b.Reference("timerRandomLabel", &T::timerRandomLabel).Reference("searchingLabel", &T::searchingLabel);
    b.Reference("searchingSquadLabel", &T::searchingSquadLabel).Reference("playAgainWithLabel", &T::playAgainWithLabel);
    b.Reference("playButton", &T::playButton).Reference("exitButton", &T::exitButton);
    b.Reference("cancelSingleButton", &T::cancelSingleButton).Reference("cancelSquadButton", &T::cancelSquadButton);
    b.Reference("singleEndButtons", &T::singleEndButtons).Reference("singleSearchButtons", &T::singleSearchButtons);
    b.Reference("squadEndButtons", &T::squadEndButtons).Reference("defaultStateSquad", &T::defaultStateSquad);
    b.Reference("readyStateSquad", &T::readyStateSquad).Reference("waitingStateSquad", &T::waitingStateSquad);
    b.Reference("searchingStateSquad", &T::searchingStateSquad).Reference("resultObj", &T::resultObj);
    b.Reference("doublerObj", &T::doublerObj).Reference("rankUpObj", &T::rankUpObj).Reference("totalObj", &T::totalObj);
    b.Reference("divTokensObj", &T::divTokensObj).Reference("passTokensObj", &T::passTokensObj);
    b.Reference("x2Object", &T::x2Object).Reference("blueTotalTokensBG", &T::blueTotalTokensBG);
    b.Reference("orangeTotalTokensBG", &T::orangeTotalTokensBG).Reference("buttonsContainer", &T::buttonsContainer);
    b.Reference("rewardsContainer", &T::rewardsContainer).Reference("passTokensGrid", &T::passTokensGrid);
    b.Reference("thereIsNotCatPassTokensLabel", &T::thereIsNotCatPassTokensLabel);
    b.Reference("catPassIsOpenedLabel", &T::catPassIsOpenedLabel);
    b.Reference("canPlayAgainContaner", &T::canPlayAgainContaner).Reference("cantPlayAgainContaner", &T::cantPlayAgainContaner);
    b.Reference("_gameTaskLockedView", &T::_gameTaskLockedView).Reference("_gameTasksWindow", &T::_gameTasksWindow);
    b.Reference("allIndicationsGroup", &T::allIndicationsGroup).Reference("characterSquadGroup", &T::characterSquadGroup);
    b.Reference("rewardsIndicationsGroup", &T::rewardsIndicationsGroup);
    b.Reference("trophiesBarIndicationStep", &T::trophiesBarIndicationStep);
    b.Reference("tasksIndicationsStep", &T::tasksIndicationsStep).Reference("buttonsIndicationStep", &T::buttonsIndicationStep);
    b.Reference("doublerTokensIndication", &T::doublerTokensIndication);
    b.Reference("totalTokensCountIndication", &T::totalTokensCountIndication);
    b.Reference("trophyBarScaler", &T::trophyBarScaler).Reference("trophyBarAlpha", &T::trophyBarAlpha);
    b.Reference("tokensScaler", &T::tokensScaler).Reference("totalObjScaler", &T::totalObjScaler);
    b.Reference("divTokenScaler", &T::divTokenScaler).Reference("divTokenAlpha", &T::divTokenAlpha);
    b.Reference("x2TokenScaler", &T::x2TokenScaler).Reference("x2TokenAlpha", &T::x2TokenAlpha);
    b.Reference("tasksScaler", &T::tasksScaler).Reference("tasksAlpha", &T::tasksAlpha);
    b.Reference("buttonsContainerScaler", &T::buttonsContainerScaler).Reference("buttonsContainerAlpha", &T::buttonsContainerAlpha);
    b.Reference("rewardContainerAlpha", &T::rewardContainerAlpha);
    // This member is a list and not a single reference, so it goes through a setter; the number of
    // entries limits how many pass tokens Reveal can show.
    b.Setter("passTokenScalers", UI::RefList(&T::passTokenScalers));
    // The four time fields say how long each count should last, and oneStep is both the pause
    // between ticks and the divisor in CountStep. It therefore has to be above zero. A time
    // shorter than oneStep makes the whole amount appear in one tick.
    b.Field("placeTime", &T::placeTime).Field("rankUpTime", &T::rankUpTime).Field("doubleTokenTime", &T::doubleTokenTime);
    b.Field("divTokensTime", &T::divTokensTime).Field("oneStep", &T::oneStep).Field("tokenStepDelay", &T::tokenStepDelay);
}

}  // namespace Quillory
