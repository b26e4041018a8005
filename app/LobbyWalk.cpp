/*
 * Plays a JSON script of steps against the running lobby, one step at a time, and reports a line
 * for each step that passes, is skipped or fails. FromJson checks the script and collects the
 * names of the extra clients; Step, called once a frame, then starts those clients, advances them
 * and hands the current step to RunStep inside the world of the client it names. RunStep is called
 * again on later frames until it gives a result, keeping what it must remember in a StepState that
 * is replaced when the walk moves on. A failure is final: later calls to Step keep returning
 * Failed.
 */
#include "LobbyWalk.h"

#include "TrainingRoad.h"
#include "WalkClient.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "devtools/DevtoolsModule.h"
#include "lobby/CurrencyViewer.h"
#include "lobby/ExperienceProgressViewer.h"
#include "lobby/LobbyClansButton.h"
#include "economy/RewardsManager.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/OfferBannersScheduler.h"
#include "economy/shopui/OfferLobbySlotsViewsController.h"
#include "economy/shopui/ShopUI.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "lobby/LobbyFriendsButton.h"
#include "lobby/PlayerNameViewer.h"
#include "lobby/ProfileButton.h"
#include "lobby/ShowGameModesUIButton.h"
#include "lobby/ToBattleButton.h"
#include "lobby/lobbyAvailableTokensView.h"
#include "lobby/PlayerNameInput.h"
#include "net/versions/VersionListCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/services/PlatformSignIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Input.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "ui/WindowsManager.h"
#include "ui/accounts/AccountsMenuItem.h"
#include "ui/accounts/AccountsMenuUI.h"
#include "platform/engine/JsonText.h"

namespace {

using Quillory::Lobby::LobbyController;
using SlideType = Quillory::UI::SlideType;

// Frames a step may take unless it sets "frames": 600 is ten seconds at 60 frames a second.
constexpr int64_t kDefaultFrameLimit = 600;

const char* SlideName(SlideType t) {
    switch (t) {
        case SlideType::Main: return "Main";
        case SlideType::Shop: return "Shop";
        case SlideType::Gallery: return "Gallery";
        case SlideType::BattlePass: return "BattlePass";
        case SlideType::Quests: return "Quests";
        default: return "none";
    }
}

// Searches through SlideName, so both directions share one set of names. "none" and unknown names
// give nullopt, which the loader uses to refuse a script.
std::optional<SlideType> SlideOf(const std::string& name) {
    for (SlideType t : {SlideType::Main, SlideType::Shop, SlideType::Gallery, SlideType::BattlePass, SlideType::Quests}) {
        if (name == SlideName(t)) return t;
    }
    return std::nullopt;
}

// A missing label reads "?", so a report still shows that the field was expected.
std::string Text(const Engine::Ref<Gui::Label>& label) {
    const Gui::Label* l = label.Get();
    return l ? l->text() : std::string("?");
}

// The object at the path from the lobby object, or, as slides move their content into the
// carousel's page frames, from the first object below it named like the path's first part.
Engine::Transform* FindBelow(Engine::Transform* root, const std::string& first, const std::string& rest) {
    for (Engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == first) {
            if (rest.empty()) return child;
            // A child with the right name but without the rest of the path does not end the
            // search: the walk goes on inside it and then through its siblings, depth first.
            if (Engine::Transform* t = child->Find(rest)) return t;
        }
        if (Engine::Transform* t = FindBelow(child, first, rest)) return t;
    }
    return nullptr;
}

// Tries the exact path from the lobby first, and searches by the first part only when that finds
// nothing. Null when there is no lobby or no match.
Engine::GameObject* Find(const std::string& path) {
    LobbyController* lobby = LobbyController::Instance();
    if (!lobby) return nullptr;
    Engine::Transform* t = lobby->transform()->Find(path);
    if (!t) {
        // "Shop/List/Buy" splits into "Shop" and "List/Buy". Without a slash, find gives npos, so
        // substr returns the whole path as the first part and the rest stays empty.
        const size_t slash = path.find('/');
        t = FindBelow(lobby->transform(), path.substr(0, slash),
                      slash == std::string::npos ? std::string() : path.substr(slash + 1));
    }
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// Find and SlideOf are local to this file; these two wrappers give the walk's other sources the
// same lookup.
Engine::GameObject* WalkFind(const std::string& path) { return Find(path); }
std::optional<SlideType> WalkSlideOf(const std::string& name) { return SlideOf(name); }

namespace {

// False both for an inactive object and for one that does not exist, so a tap's "hidden"
// expectation is also met once the object is gone.
bool Shown(const std::string& path) {
    Engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

// Whether the feature a step needs exists; unknown names are refused by the loader.
bool FeatureExists(const std::string& feature) {
    // Each name in kFeatures needs a line here. One that is only in that list would pass the
    // loader and then have its steps skipped as not existing.
    if (feature == "matchmaking") return Quillory::Lobby::ToBattleButton::CanStartMatchmaking();
    if (feature == "gameModes") return Quillory::Lobby::ShowGameModesUIButton::CanShowGameModes();
    if (feature == "profile") return Quillory::Lobby::ProfileButton::CanOpen();
    if (feature == "clans") return Quillory::Lobby::LobbyClansButton::CanOpen();
    if (feature == "friends") return Quillory::Lobby::LobbyFriendsButton::CanOpen();
    if (feature == "developerBuild") return Quillory::DevtoolsModule::IsDeveloperBuild();
    return false;
}

// A tap as a finger makes it: pressed and released over the object's widget centre, through the
// interface camera, which hands the click to what it finds there. Fails (with the reason) when
// there is no camera or something else lies on top.
}  // namespace

bool WalkTap(Engine::GameObject* go, std::string& why) {
    Gui::UICamera* camera = Gui::UICamera::Current();
    if (!camera) {
        why = "no interface camera";
        return false;
    }
    const auto* widget = go->GetComponent<Gui::Widget>();
    if (!widget) {
        why = go->name() + " has no widget to tap";
        return false;
    }
    glm::vec3 centre(0.0f);
    // A quarter of each of the four corners adds up to their average: corners at x 100, 100, 300
    // and 300 give 200.
    for (const auto& corner : widget->worldCorners()) centre += corner * 0.25f;
    const glm::vec2 screen = camera->WorldToScreen(centre);
    Engine::GameObject* hit = camera->Raycast(screen);
    // The hit must be this very object. A child or an overlay that takes the ray counts as a miss,
    // and the reason names it.
    if (hit != go) {
        why = "the tap at (" + std::to_string(static_cast<int>(screen.x)) + ", " +
              std::to_string(static_cast<int>(screen.y)) + ") lands on " + (hit ? hit->name() : std::string("nothing"));
        return false;
    }
    auto& input = Gui::Input::Current();
    // Press and release are issued in the same frame at the same point, so there is no drag.
    // Callers look for the effect on later frames.
    input.BeginTouch(0, screen);
    input.EndTouch(0);
    return true;
}

namespace {
bool Tap(Engine::GameObject* go, std::string& why) { return WalkTap(go, why); }

// The header's division tokens still to win and the battle button's marker, once the rewards
// manager has built its providers; both follow whether the big lobby chest is open.
bool DivTokensStep(Engine::GameObject* root, std::string& pending, std::string& verdict) {
    auto* view = root->GetComponentInChildren<Quillory::Lobby::lobbyAvailableTokensView>(true);
    auto* battle = root->GetComponentInChildren<Quillory::Lobby::ToBattleButton>(true);
    if (!view || !battle) {
        verdict = "no division-token view or battle button in the lobby";
        return false;
    }
    const auto names = Quillory::RewardsManager::Instance().ProviderNames();
    // Waits through pending, unlike the checks around it, which set a verdict and so fail the step
    // at once.
    if (names.size() < 2) {
        pending = "the rewards providers are not built";
        return false;
    }
    const auto& links = Quillory::Lobby::LobbyLinks::Current();
    // The chest check is a callback that may not be set yet, and an unset one counts as locked.
    const bool open = links.isChestAvailable && links.isChestAvailable(4006);
    Engine::GameObject* locker = view->divTokensLocker.Get();
    Gui::Label* label = view->divTokensLabel.Get();
    Engine::GameObject* marker = battle->divTokensObj.Get();
    const bool lockerShown = locker && locker->activeInHierarchy();
    const bool labelShown = label && label->gameObject()->activeInHierarchy();
    const bool markerShown = marker && marker->activeInHierarchy();
    // Open needs the locker hidden and the label shown, and leaves the battle marker free to be on
    // or off. Locked needs the locker shown and both label and marker hidden, so a marker that is
    // on beside a locked chest fails the step. A missing object counts as not shown.
    if (open ? (lockerShown || !labelShown) : (!lockerShown || labelShown || markerShown)) {
        verdict = std::string("the header does not follow the big chest (") + (open ? "open" : "locked") + ")";
        return false;
    }
    std::string providers;
    for (const auto& n : names) providers += (providers.empty() ? "" : ", ") + n;
    verdict = "passed (big chest " + std::string(open ? "open" : "locked") + ": " +
              (open ? "division tokens to win " + Text(view->divTokensLabel) : std::string("locker shown")) +
              ", battle marker " + (markerShown ? "on" : "off") + "; providers " + providers + ")";
    return true;
}

// Serves as a fingerprint of the balance as well as report text: tapOffer compares the string from
// before the tap with the current one, so a change in coins or in gems is what it notices.
std::string Counts() {
    auto& inventory = Quillory::InventoryManager::Instance();
    return "coins " + std::to_string(inventory.GetCount(*Quillory::ItemParams::Create(1001))) + ", gems " +
           std::to_string(inventory.GetCount(*Quillory::ItemParams::Create(2001)));
}


// Steps that act by calling the game's code rather than through the widget tree: the grants
// give a new player what only matches would, the rest have no finger's way in yet.
const char* const kGrantActions[] = {"grantTokens",     "grantForUpgrade", "grantTrophies", "grantRoadTrophies",
                                     "grantPassTokens", "clansLevel",      "grantModes"};
// Besides the grants, the developer steps drive their tools.
const char* const kDirectActions[] = {"grantTokens",     "grantForUpgrade", "grantTrophies",  "grantRoadTrophies",
                                      "grantPassTokens", "clansLevel",      "grantModes",
                                      "devLogConsole",   "devBotsSettings", "devLogFiles",    "devLogFilesShare"};

// The names a step's "feature" may take; FeatureExists must know the same ones.
const char* const kFeatures[] = {"matchmaking", "gameModes", "profile", "clans", "friends", "developerBuild"};
// The loader accepts these actions and no others. A name added here also needs a branch in RunStep
// or in one of the steps it calls, or it would wait out its frames and be reported as not reached.
const char* const kActions[] = {"lobby", "tutorials", "trainingEntry", "header", "swipe", "drag", "type", "tap", "grantTokens", "grantForUpgrade", "openChest", "divTokens", "shopOffers", "shopSections", "tapOffer", "lobbyOfferSlots", "matchResult",
                                 "gallery", "tapCat", "openCatCard", "upgradeCat", "serverBatch", "selectCat",
                                 "ownProfile", "leaderboards", "reviewPrompt", "reviewRated", "rankedBattles", "rewardsProviders", "otherProfileCats", "socialLink", "tasks",
                                 "taskGate", "grantTrophies", "dailyTasks", "refreshDaily", "grantRoadTrophies",
                                 "trophyRoad", "claimTrophyReward", "dailyGifts", "battlePass", "takePassReward",
                                 "premium", "grantPassTokens", "clansLevel",
                                 "clansBoard", "clansWindow", "clanChatAccept", "clanMemberMenu", "clanRole", "friendsWindow", "grantModes", "invite", "acceptInvite", "squad",
                                 "chatSend", "chatReceived", "squadReady", "squadSearch", "joinSquadRoom", "stopSearch",
                                 "searchCancelled", "leaveSquad", "squadLeft", "taskScreen", "takeTaskReward",
                                 "friendRequestSent", "friendInvite", "friendsList", "friendStatus", "friendRemoved", "devLogConsole", "devBotsSettings", "devLogFiles", "devLogFilesShare"};
// The names a step's "client" may take. The one equal to kMainClient stands for the world passed
// to Step, so no separate client is started for it.
const char* const kClients[] = {"A", "B"};

}  // namespace

LobbyWalk::LobbyWalk() = default;
// Defined here rather than in the header, because destroying the clients needs WalkClient as a
// complete type, which this file includes.
LobbyWalk::~LobbyWalk() = default;
LobbyWalk::LobbyWalk(LobbyWalk&&) noexcept = default;
LobbyWalk& LobbyWalk::operator=(LobbyWalk&&) noexcept = default;

// Relies on FromJson having checked that "do" is a string.
bool LobbyWalk::IsGrant(const Engine::Json& step) {
    const std::string action = step["do"].get<std::string>();
    return std::find(std::begin(kGrantActions), std::end(kGrantActions), action) != std::end(kGrantActions);
}

// The direct list repeats the grants, and must: Step asks IsGrant only for steps that pass this
// test, so a grant missing here would be counted in neither total.
bool LobbyWalk::CallsCodeDirectly(const Engine::Json& step) {
    const std::string action = step["do"].get<std::string>();
    return std::find(std::begin(kDirectActions), std::end(kDirectActions), action) != std::end(kDirectActions);
}

std::optional<LobbyWalk> LobbyWalk::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the walk script " + file;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into an error message.
    const Engine::Json script = Engine::JsonText::Parse(in, nullptr, false);
    if (script.is_discarded()) {
        error = "the walk script " + file + " is not JSON";
        return std::nullopt;
    }
    return FromJson(script, error);
}

// Checks the whole script before anything runs, so RunStep can read the fields checked here
// without testing them again. The first bad step sets the error and no partial walk is returned.
std::optional<LobbyWalk> LobbyWalk::FromJson(const Engine::Json& script, std::string& error) {
    // find is called only on an object; for anything else end() stands in, and the test below
    // refuses the script before looking at the steps.
    auto steps = script.is_object() ? script.find("steps") : script.end();
    if (!script.is_object() || steps == script.end() || !steps->is_array() || steps->empty()) {
        error = "the walk script needs a non-empty \"steps\" list";
        return std::nullopt;
    }
    LobbyWalk walk;
    for (const auto& step : *steps) {
        // The step's number counting from one. It is right because a step is appended only after
        // its checks: with two accepted, the one being read is 3.
        const std::string n = std::to_string(walk.steps_.size() + 1);
        if (!step.is_object() || !step.contains("do") || !step["do"].is_string()) {
            error = "step " + n + " has no \"do\"";
            return std::nullopt;
        }
        const std::string action = step["do"].get<std::string>();
        if (std::find(std::begin(kActions), std::end(kActions), action) == std::end(kActions)) {
            error = "step " + n + ": unknown action \"" + action + "\"";
            return std::nullopt;
        }
        if (auto f = step.find("feature"); f != step.end()) {
            if (!f->is_string() || std::find(std::begin(kFeatures), std::end(kFeatures), f->get<std::string>()) ==
                                       std::end(kFeatures)) {
                error = "step " + n + ": unknown feature";
                return std::nullopt;
            }
        }
        // The name is resolved here too, so a misspelled slide is refused at load instead of
        // waiting for a slide that cannot come.
        if (action == "swipe" && (!step.contains("to") || !step["to"].is_string() || !SlideOf(step["to"].get<std::string>()))) {
            error = "step " + n + ": a swipe needs \"to\" (Main, Shop, Gallery, BattlePass or Quests)";
            return std::nullopt;
        }
        if (action == "drag" && (!step.contains("path") || !step["path"].is_string() || !step.contains("until") ||
                                 !step["until"].is_string() ||
                                 (step["until"] != "taskReward" && step["until"] != "dailyRefresh"))) {
            error = "step " + n + ": a drag needs the list's \"path\" and \"until\" (taskReward or dailyRefresh)";
            return std::nullopt;
        }
        if ((action == "tap" || action == "type") && (!step.contains("path") || !step["path"].is_string())) {
            error = "step " + n + ": a " + action + " needs the object's \"path\"";
            return std::nullopt;
        }
        // "slide" is optional, but once given it must be known: RunStep compares the current slide
        // with SlideOf's result, and an empty result would equal no slide.
        if (action == "tap" && step.contains("expect") && step["expect"].is_object() && step["expect"].contains("slide") &&
            (!step["expect"]["slide"].is_string() || !SlideOf(step["expect"]["slide"].get<std::string>()))) {
            error = "step " + n + ": a tap's \"slide\" is Main, Shop, Gallery, BattlePass or Quests";
            return std::nullopt;
        }
        if (action == "tapOffer" && (!step.contains("offer") || !step["offer"].is_string())) {
            error = "step " + n + ": buying needs the \"offer\" name";
            return std::nullopt;
        }
        if (action == "type" && (!step.contains("text") || !step["text"].is_string())) {
            error = "step " + n + ": typing needs \"text\"";
            return std::nullopt;
        }
        // "expect" may be left out. When present it is either the text to find or an object whose
        // "masked" is exactly true; {"masked": false} is refused.
        if (action == "type" && step.contains("expect") && !step["expect"].is_string() &&
            !(step["expect"].is_object() && step["expect"].contains("masked") && step["expect"]["masked"] == true)) {
            error = "step " + n + ": typing expects a text or {\"masked\": true}";
            return std::nullopt;
        }
        if (auto c = step.find("client"); c != step.end()) {
            if (!c->is_string() || std::find(std::begin(kClients), std::end(kClients), c->get<std::string>()) ==
                                       std::end(kClients)) {
                error = "step " + n + ": unknown client (A or B)";
                return std::nullopt;
            }
            const std::string name = c->get<std::string>();
            // Keeps each extra client once, in order of first use. Only "client" is looked at, so
            // a name that appears just as a friends step's "other" starts no client, and that step
            // is skipped.
            if (name != kMainClient && std::find(walk.otherClients_.begin(), walk.otherClients_.end(), name) ==
                                           walk.otherClients_.end()) {
                walk.otherClients_.push_back(name);
            }
        }
        walk.steps_.push_back(step);
    }
    return walk;
}

// Describes the lobby of whichever world is in scope, so the caller must have entered the client's
// world first.
std::string LobbyWalk::Describe() {
    LobbyController* lobby = LobbyController::Instance();
    if (!lobby) return "no lobby";
    std::string out = std::string("slide ") + SlideName(lobby->CurrentSlideType());
    out += ", windows \"" + Quillory::UI::WindowsManager::DescribeStack(Quillory::UI::WindowsManager::RootStack()) + "\"";
    Engine::GameObject* root = lobby->gameObject();
    std::string header;
    if (auto* name = root->GetComponentInChildren<Quillory::Lobby::PlayerNameViewer>(true)) header += "name " + Text(name->nameLabel);
    if (auto* xp = root->GetComponentInChildren<Quillory::Lobby::ExperienceProgressViewer>(true)) {
        header += ", level " + Text(xp->levelLabel) + ", experience " + Text(xp->experienceProgressLabel);
    }
    for (auto* c : root->GetComponentsInChildren<Quillory::Lobby::CurrencyViewer>(true)) {
        header += std::string(c->currency == Quillory::Lobby::CurrencyViewer::kCoins  ? ", coins "
                              : c->currency == Quillory::Lobby::CurrencyViewer::kGems ? ", gems "
                                                                                      : ", currency ") +
                  Text(c->countLabel);
    }
    if (auto* t = root->GetComponentInChildren<Quillory::Lobby::lobbyAvailableTokensView>(true)) {
        header += ", tokens " + Text(t->tokensLabel);
    }
    out += ", header: " + (header.empty() ? std::string("none") : header);
    if (auto* menu = Quillory::UI::AccountsMenuUI::Instance()) {
        // Indexed by the item's state as a number, so the four texts must keep the order of that
        // enum and cover its values.
        static const char* const kStates[] = {"signed out, not bound", "bound to this player", "bound to another player",
                                              "signed in, not bound"};
        out += ", accounts menu open";
        for (auto* item : menu->gameObject()->GetComponentsInChildren<Quillory::UI::AccountsMenuItem>(false)) {
            out += std::string(" (") + item->gameObject()->name() + ": " + kStates[static_cast<int32_t>(item->state)] + ")";
        }
    }
    return out;
}

// Runs its work once, on the first frame the walk is active. The flag is set before clientStart_
// is tested, so start settings supplied after that frame are not picked up.
void LobbyWalk::StartClients() {
    if (clientsStarted_) return;
    clientsStarted_ = true;
    if (!clientStart_) return;
    for (const auto& name : otherClients_) {
        // A copy, so changing the folder for one client leaves the shared settings as they were
        // for the next.
        Bootstrap::ClientStart start = *clientStart_;
        // Gives the client its own subfolder, for example data/client-B, so that its saved data
        // does not mix with the main client's.
        if (start.dataFolder) start.dataFolder = *start.dataFolder / ("client-" + name);
        auto client = std::make_unique<WalkClient>(name, start);
        if (!client->Started()) std::cerr << "[walk] client " << name << ": " << client->Error() << "\n";
        // A client that failed to start is stored as well; ClientWorld returns null for it, and
        // the steps that name it are skipped.
        clients_[name] = std::move(client);
    }
}

// The main client's world is the one last passed to Step. Null means an unknown client or one that
// did not start, and callers must be ready for it.
Engine::World* LobbyWalk::ClientWorld(const std::string& name) {
    if (name == kMainClient) return main_;
    const auto it = clients_.find(name);
    return it != clients_.end() && it->second->Started() ? &it->second->World() : nullptr;
}

void LobbyWalk::Print(const std::string& line) {
    lines_.push_back(line);
    std::cout << "[walk] " << line << "\n";
}

// The result is read from two values. True means finished, with a verdict beginning "passed" or
// "skipped"; false with a verdict is an immediate failure; false without one means call again next
// frame. Waiting branches put the reason in st.pending, which is reported if the frame limit is
// reached.
bool LobbyWalk::RunStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    LobbyController* lobby = LobbyController::Instance();
    // True on the first call of a step, when taps are made. Later calls only look at the outcome,
    // so a tap is not repeated.
    const bool first = !st.started;
    st.started = true;
    // Comes before the lobby check, so a step whose feature is absent is skipped even while no
    // lobby is shown.
    if (auto f = step.find("feature"); f != step.end() && !FeatureExists(f->get<std::string>())) {
        verdict = f->get<std::string>() == "developerBuild"
                      ? "skipped (a developer-build tool: configure with the developer preset)"
                      : "skipped (" + f->get<std::string>() + " does not exist yet)";
        return true;
    }
    // A battle leaves the lobby: the step follows it there and back.
    if (IsBattlesAction(action)) return RunBattlesStep(step, st, verdict);
    // Taken out ahead of the lobby check below; the other party actions are dispatched after it
    // and do need the lobby.
    if (action == "joinSquadRoom") return RunPartyStep(step, st, verdict);
    // The training entry's tap leaves the lobby for the match it starts.
    if (action == "trainingEntry" || action == "matchResult") return RunTrainingStep(step, st, verdict);
    if (!lobby || !lobby->IsStarted()) {
        st.pending = "the lobby is not shown";
        // Undoes the mark set above, so the first-frame work of a step waits until the lobby is
        // really there.
        st.started = false;
        return false;
    }
    if (action == "lobby") {
        const auto* slides = lobby->slidesSystem.Get();
        const std::vector<SlideType> order{SlideType::Shop, SlideType::Gallery, SlideType::Main, SlideType::BattlePass,
                                           SlideType::Quests};
        std::vector<SlideType> seen;
        if (slides) {
            // An empty slot is recorded as None, so it breaks the comparison instead of being
            // passed over. With no slide system at all the list stays empty and the step fails
            // too.
            for (const auto& s : slides->Slides) seen.push_back(s ? s->type : SlideType::None);
        }
        if (seen != order) {
            verdict = "the carousel does not hold the five slides in order";
            return false;
        }
        // The order of slides must be right at once, but the current slide may still be moving, so
        // this only waits.
        if (lobby->CurrentSlideType() != SlideType::Main) {
            st.pending = "the current slide is not Main";
            return false;
        }
        verdict = "passed (five slides: Shop, Gallery, Main, BattlePass, Quests)";
        return true;
    }
    if (action == "header") {
        if (Quillory::Player::MyPlayerInfo::Nickname().empty()) {
            verdict = "the header shows no nickname";
            return false;
        }
        verdict = "passed";
        return true;
    }
    if (action == "swipe") return RunSwipeStep(step, st, verdict);
    if (action == "type") return RunTypeStep(step, st, verdict);
    if (action == "drag") return RunDragStep(step, st, verdict);
    if (action == "tap") {
        const std::string path = step["path"].get<std::string>();
        if (first) {
            Engine::GameObject* go = Find(path);
            auto* button = go ? go->GetComponent<Gui::Button>() : nullptr;
            if (!button || !button->isEnabled()) {
                verdict = "no active button at " + path;
                return false;
            }
            // Both counts are taken before the tap, so that the later frames can tell what the tap
            // itself caused.
            st.clicks = button->clickCount();
            st.issued = static_cast<int32_t>(Services::PlatformSignIn::Current().requests.size());
            std::string why;
            if (!Tap(go, why)) verdict = why;
            // Ends the first frame in both cases: with a reason in the verdict the step fails now,
            // and without one it waits for the click.
            return false;
        }
        Engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<Gui::Button>() : nullptr;
        // A button that has disappeared is taken as clicked, since a tap may close the window that
        // held it.
        if (button && button->clickCount() == st.clicks) return false;  // not clicked yet
        // Without "expect" the step passes as soon as the click is counted. Otherwise the
        // expectations are tested together on each frame until they hold in the same one.
        const Engine::Json expect = step.value("expect", Engine::Json::object());
        bool ok = true;
        if (auto it = expect.find("shown"); it != expect.end()) ok = ok && Shown(it->get<std::string>());
        if (auto it = expect.find("hidden"); it != expect.end()) ok = ok && !Shown(it->get<std::string>());
        // A button that selects a slide: the carousel has come to rest on it.
        if (auto it = expect.find("slide"); it != expect.end()) {
            ok = ok && lobby->CurrentSlideType() == SlideOf(it->get<std::string>());
            if (!ok) st.pending = "the carousel has not come to rest on the " + it->get<std::string>() + " slide";
        }
        if (auto it = expect.find("accountsMenu"); it != expect.end()) {
            ok = ok && (Quillory::UI::AccountsMenuUI::Instance() != nullptr) == it->get<bool>();
        }
        // The platform's sign-in asked for, and the account's answer once it came.
        const auto& platform = Services::PlatformSignIn::Current();
        // Compares with the number of requests before the tap: 2 then and 3 now means that sign-in
        // was asked for since. "platformSignIn" also requires at least one prompt.
        const bool asked = static_cast<int32_t>(platform.requests.size()) > st.issued;
        if (expect.value("platformSignIn", false)) ok = ok && asked && platform.prompts > 0;
        if (!ok) return false;
        verdict = asked ? std::string("passed (the platform's sign-in asked, ") +
                              (platform.IsSignedIn() ? "signed in" : "no account signed in") + ")"
                        : std::string("passed");
        return true;
    }
    if (action == "grantTokens" || action == "openChest") return RunChestStep(step, st, verdict);
    if (action == "tutorials") return RunTutorialStep(step, st, verdict);
    if (action == "tasks" || action == "taskGate" || action == "grantTrophies" || action == "dailyTasks" ||
        action == "refreshDaily" || action == "taskScreen" ||
        action == "takeTaskReward") {
        return RunTasksStep(step, st, verdict);
    }
    if (action == "grantRoadTrophies" || action == "trophyRoad" || action == "claimTrophyReward" || action == "dailyGifts" ||
        action == "battlePass" || action == "takePassReward" || action == "premium" || action == "grantPassTokens") {
        return RunProgressionStep(step, st, verdict);
    }
    if (action == "gallery" || action == "tapCat" || action == "openCatCard" || action == "grantForUpgrade" ||
        action == "upgradeCat" ||
        action == "serverBatch" || action == "selectCat") {
        return RunCharactersStep(step, st, verdict);
    }
    if (action == "ownProfile" || action == "leaderboards" || action == "reviewPrompt" || action == "reviewRated" ||
        action == "otherProfileCats" ||
        action == "socialLink") {
        return RunProfileStep(step, st, verdict);
    }
    if (action == "clansLevel" || action == "clansBoard") {
        return RunClansStep(step, st, verdict);
    }
    // These tests are tried in order and the first group that claims the action runs it, so a name
    // belonging to two groups would go to the earlier one.
    if (IsPartyAction(action)) return RunPartyStep(step, st, verdict);
    if (IsFriendsAction(action)) return RunFriendsStep(step, st, verdict);
    if (IsDevAction(action)) return RunDevStep(step, st, verdict);
    if (IsSocialAction(action)) return RunSocialStep(step, st, verdict);
    if (action == "divTokens") return DivTokensStep(lobby->gameObject(), st.pending, verdict);
    if (action == "shopOffers") {
        // Before the controllers start there are no offers worth describing, so the step waits
        // here instead of passing with an empty report.
        if (!Quillory::ShopOffersManager::ControllersStarted()) {
            st.pending = "the shop's offers are not started";
            return false;
        }
        verdict = "passed (" + Quillory::ShopOffersManager::DescribeOffers() + ")";
        return true;
    }
    if (action == "lobbyOfferSlots") {
        auto* views = lobby->gameObject()->GetComponentInChildren<Quillory::OfferLobbySlotsViewsController>(true);
        if (!views) {
            verdict = "the main slide has no lobby offer slots";
            return false;
        }
        if (lobby->CurrentSlideType() != SlideType::Main) {
            st.pending = "the main slide is not shown";
            return false;
        }
        const std::string shown = views->Describe();
        const auto* scheduler = Quillory::OfferBannersScheduler::Existing();
        // The scheduler is looked up without creating it. If it does not exist, the report says
        // that there are no banners and the step still passes.
        const std::string banners = scheduler ? scheduler->Describe() : std::string();
        verdict = "passed (lobby offer slots:" + (shown.empty() ? std::string(" none") : shown) +
                  "; banners:" + (banners.empty() ? std::string(" none") : banners) + ")";
        return true;
    }
    if (action == "shopSections") {
        Quillory::ShopUI* shop = Quillory::ShopUI::Instance();
        // "at" is optional: without it the step needs just the shop on screen, with it the shop
        // must also have scrolled to that section.
        const std::string at = step.value("at", std::string());
        if (!shop || !Quillory::ShopUI::IsShopActive() || lobby->CurrentSlideType() != SlideType::Shop) {
            st.pending = "the shop is not shown";
            return false;
        }
        if (!at.empty() && shop->ScrolledTo() != at) {
            st.pending = "the shop has not come to rest at the " + at + " offers";
            return false;
        }
        verdict = "passed (" + (at.empty() ? std::string() : "at " + at + ": ") + shop->Describe() + ")";
        return true;
    }
    if (action == "tapOffer") {
        const std::string name = step["offer"].get<std::string>();
        Quillory::ShopUI* shop = Quillory::ShopUI::Instance();
        if (first) {
            Quillory::OfferView* view = nullptr;
            if (shop) {
                // Looks through the four kinds of offers without stopping at a match, so if an id
                // were shown twice the last view would be tapped.
                for (const auto* list : {&shop->GemsViews(), &shop->CoinsViews(), &shop->ChestsViews(), &shop->DailyViews()}) {
                    for (const auto& v : *list) {
                        if (v && v->Offer() && v->Offer()->Id() == name) view = v.Get();
                    }
                }
            }
            // Follows view, buy button and inner button with a null check at each link, so a gap
            // anywhere ends in the same message.
            Quillory::UI::SpendCurrencyButton* buy = view ? view->buyButton.Get() : nullptr;
            Gui::Button* button = buy ? buy->button.Get() : nullptr;
            if (!button) {
                verdict = "the shop shows no buy button for " + name;
                return false;
            }
            // Must be read before the tap: a balance read afterwards could already include the
            // purchase, and the comparison would then never see a change.
            st.before = Counts();
            std::string why;
            if (!Tap(button->gameObject(), why)) {
                verdict = why;
                return false;
            }
            st.clicks = button->clickCount();
            return false;
        }
        // The balance decides, not the click. From "coins 500, gems 80" to "coins 400, gems 80"
        // the offer counts as given; while both numbers stay the same the step keeps waiting.
        if (Counts() == st.before) {
            st.pending = "the offer " + name + " is not given";
            return false;
        }
        verdict = "passed (" + name + ": " + st.before + " -> " + Counts() + "; " + (shop ? shop->Describe() : std::string()) + ")";
        return true;
    }
    // An action that no branch takes leaves both verdict and pending empty, so it ends as "not
    // reached" at the frame limit.
    return false;
}

// Call once per frame of the main world. It runs at most one step's check per call, and returns
// Running until the script ends or a step fails.
LobbyWalk::Outcome LobbyWalk::Step(Engine::World& world) {
    main_ = &world;
    double frame = 1.0 / 60.0;
    {
        // The frame time is read inside the main world's scope, which closes again before the
        // other clients are advanced.
        Engine::World::Scope scope(world);
        frame = Engine::Time::unscaledDeltaTime();
    }
    // Both ends are tested before the clients are touched, so once the walk is over the other
    // clients are no longer advanced.
    if (failed_) return Outcome::Failed;
    if (index_ >= steps_.size()) return Outcome::Finished;
    StartClients();
    // The other clients advance by the main world's frame time on each active frame, even when the
    // current step belongs to another client; otherwise an invitation or a reply between them
    // would stall.
    for (auto& [name, client] : clients_) client->Step(frame);
    ++frames_;
    const Engine::Json& step = steps_[index_];
    const std::string client = step.value("client", std::string(kMainClient));
    Engine::World* target = ClientWorld(client);
    // Stays open to the end of the method, so Describe and the release of the step's state happen
    // in the same world as the step. For a client that is not running, the main world is used
    // instead.
    Engine::World::Scope scope(target ? *target : world);
    const int64_t limit = step.value("frames", kDefaultFrameLimit);
    std::string verdict;
    // A step whose client is missing counts as done at once with a skip verdict, so a script for
    // two clients can still run with one.
    bool done = true;
    if (target) {
        done = RunStep(step, state_, verdict);
    } else {
        verdict = "skipped (the walk runs no client " + client + ")";
    }
    // Counted before the limit is tested: with 600 the step gets 600 calls, and fails on the last
    // if it is still unfinished. Frames spent waiting for the lobby count as well.
    ++state_.frames;
    const std::string tag = step.contains("client") ? "[" + client + "] " : std::string();
    // For the third step on client B this gives "3 [B] " and the step's name, or its action when
    // it has none.
    const std::string title = std::to_string(index_ + 1) + " " + tag + step.value("name", step["do"].get<std::string>());
    // Two ways to fail: an unfinished step that gave a verdict fails at once, and a silent one
    // fails when its frames run out. A finished step passes even on its last allowed frame.
    const bool failedNow = (!done && !verdict.empty()) || (!done && state_.frames >= limit);
    if (failedNow) {
        if (verdict.empty()) {
            verdict = (state_.pending.empty() ? std::string("not reached") : state_.pending) + " within " +
                      std::to_string(limit) + " frames";
        }
        reason_ = "step " + title + ": " + verdict + " (" + Describe() + ")";
        Print(title + ": failed: " + verdict + " | " + Describe());
        failed_ = true;
        state_.kept.reset();  // inside the world that owns what the step watched
        return Outcome::Failed;
    }
    if (!done) return Outcome::Running;
    // The verdict's first word decides the count, so a step that finishes without "skipped" in
    // front is counted as passed.
    if (verdict.rfind("skipped", 0) == 0) {
        ++skipped_;
    } else {
        // Direct steps and grants are counted within the passed ones, not beside them, so the
        // totals must not be added together.
        ++passed_;
        if (CallsCodeDirectly(step)) {
            // Said beside the verdict, so a reader tells the finger's steps from the walk's own calls.
            verdict.insert(std::string("passed").size(), " (direct)");
            ++direct_;
            if (IsGrant(step)) ++grants_;
        }
    }
    Print(title + ": " + verdict + " | " + Describe());
    ++index_;
    // The scope is still open here, so what the finished step kept is released in its own world,
    // as on failure. The fresh state also clears phase, counts and pending, which would otherwise
    // leak into the next step.
    state_ = StepState{};
    // The last step reports Finished in the frame it passes, without needing another call.
    return index_ >= steps_.size() ? Outcome::Finished : Outcome::Running;
}
