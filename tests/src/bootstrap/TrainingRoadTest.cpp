#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <optional>

#include "abilities/AbilitiesManager.h"
#include "abilities/BattleRoyaleInGameAbilitiesUI.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "bots/BaseBotAIController.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/EffectMark.h"
#include "bots/InGameBotsManager.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "devtools/BotDevSettings.h"
#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMatchMakingUI.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "match/world/grass/GrassCollider.h"
#include "mobs/MobsSpawnController.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "core/pools/PoolManager.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/screens/GameModeCellUI.h"
#include "modes/screens/GameModesUI.h"
#include "modes/start/DevGameStartController.h"
#include "modes/start/DevRestartGameController.h"
#include "modes/slots/BuildScenes.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/controls/joystick/AutopilotJoystickInput.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/player/MyPlayerInfo.h"
#include "platform/navigation/NavMesh.h"
#include "platform/engine/Transform.h"
#include "social/party/SquadCharactersPreview.h"
#include "social/party/UICharacterPreview.h"
#include "social/party/UISquadLobbyCharacterPreview.h"
#include "platform/localisation/Localization.h"
#include "progress/items/CatItem.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "core/tools/CommonUtils.h"
#include "platform/engine/Resources.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/TrainerTipsController.h"
#include "ui/WindowsManager.h"
#include "ui/WindowsStack.h"
#include "ui/accounts/TutorialAuthenticateUI.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideDot.h"
#include "ui/input/SlideDotContent.h"
#include "ui/input/UISlides.h"
#include "tutorial/TutorialEnterTraining.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"
#include "platform/services/AppsFlyerSdk.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"
#include "support/TempDir.h"

namespace {

// The demo configuration, started as `quillory --offline --demo` starts it: the sign-in needs no
// game server and the lobby is shown.
TEST(TrainingRoad, TheDemoConfigurationSignsInOfflineToTheLobby) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    EXPECT_TRUE(Core::Defs::IsDemoBuild());
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilLobbyStarted(std::chrono::seconds(30)));
    // The first start of a demo install gives the new player its starting cat, selected, with one
    // ability of each level equipped: what it brings into the training match.
    int32_t catId = 0;
    {
        Engine::World::Scope scope(client.world());
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        ASSERT_NE(cat, nullptr) << "the demo player owns no cat";
        catId = cat->Id();
        EXPECT_EQ(catId, 9002);
        EXPECT_EQ(Quillory::AbilitiesManager::GetEquippedAbilityList(catId).size(), 3u);
    }
    // The lobby holds the matchmaking window over its searching panel.
    auto* window = Quillory::GameConnectionController::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ui.Get(), nullptr);
    EXPECT_NE(window->ui->gameObject()->GetComponent<Quillory::Lobby::LobbyMatchMakingUI>(), nullptr);
    EXPECT_FALSE(window->IsPanelShown());
    // The squad stage waits, hidden, with a character preview for each member it can show.
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    ASSERT_NE(lobby->squadCharacterPreviews.Get(), nullptr);
    EXPECT_FALSE(lobby->squadCharacterPreviews->activeSelf());
    auto* stage = lobby->squadCharacterPreviews->GetComponent<Quillory::UI::SquadCharactersPreview>();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->memberElements.size(), 2u);
    for (const auto& element : stage->memberElements) {
        auto* member = dynamic_cast<Quillory::UI::UISquadLobbyCharacterPreview*>(element.Get());
        ASSERT_NE(member, nullptr);
        EXPECT_NE(member->characterPreview.Get(), nullptr);
        EXPECT_NE(member->userNameLabel.Get(), nullptr);
        EXPECT_NE(member->readyStatus.Get(), nullptr);
        EXPECT_NE(member->leaderStar.Get(), nullptr);
    }
}

// Later starts of a demo install keep the progress it has: the starting content is the first start's.
TEST(TrainingRoad, ADemoInstallsLaterStartKeepsItsProgress) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    const Testing::TempDir install("quil-demo-install");
    options.dataFolder = install.path();
    int32_t catId = 0;
    {
        Testing::ClientWorld first(options);
        ASSERT_TRUE(first.LoadFirstScene());
        ASSERT_TRUE(first.UntilLobbyStarted(std::chrono::seconds(30)));
        Engine::World::Scope scope(first.world());
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        ASSERT_NE(cat, nullptr);
        catId = cat->Id();
        auto* coins = Quillory::ProgressSlotRegistry::GetAs<Quillory::CurrencySlot>(Quillory::ProgressSlotId::Currency);
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->CountOf(1001), 50) << "the new player's coins";
        coins->SetCurrency(1001, 123);
        coins->Save();
    }
    Testing::ClientWorld second(options);
    ASSERT_TRUE(second.LoadFirstScene());
    ASSERT_TRUE(second.UntilLobbyStarted(std::chrono::seconds(30)));
    Engine::World::Scope scope(second.world());
    const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->Id(), catId);
    auto* coins = Quillory::ProgressSlotRegistry::GetAs<Quillory::CurrencySlot>(Quillory::ProgressSlotId::Currency);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->CountOf(1001), 123) << "the second start reset the progress";
}

// The lobby tutorials' hint targets and windows are in the shipped lobby: the three slide dots, the
// gallery page as a window on the stack only while it is selected, and the sign-in offer whose two
// buttons both end the AccountLogin step's wait.
TEST(TrainingRoad, TheLobbysTutorialTargetsAreTaggedAndTheSignInOfferClosesOnEitherButton) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilLobbyStarted(std::chrono::seconds(30)));
    Engine::World::Scope scope(client.world());
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    auto& tags = Quillory::CompoundTagRegistry::Instance();
    using Quillory::UI::WindowsStack;
    using Quillory::UI::SlideType;
    const std::vector<std::pair<const char*, SlideType>> dots = {
        {"CatsGallerySlideDot", SlideType::Gallery}, {"LobbyMainSlideDot", SlideType::Main}, {"ShopSlideDot", SlideType::Shop}};
    for (const auto& [tag, type] : dots) {
        auto* tagged = tags.GetUnique(tag);
        ASSERT_NE(tagged, nullptr) << tag;
        // The content rides with its page's dot in the carousel's dot bar.
        auto* content = tagged->GetComponent<Quillory::UI::SlideDotContent>();
        ASSERT_TRUE(content && content->dot() && content->dot()->slide()) << tag;
        EXPECT_EQ(content->dot()->slide()->type, type) << tag;
    }
    auto* gallery = WindowsStack::GetWindowByTag("LobbyCharactersSlide");
    EXPECT_EQ(gallery, nullptr) << "the gallery is no window while the main page is selected";
    Quillory::UI::Slide* gallerySlide = nullptr;
    for (const auto& slide : lobby->slidesSystem->Slides)
        if (slide && slide->type == SlideType::Gallery) gallerySlide = slide.Get();
    ASSERT_NE(gallerySlide, nullptr);
    lobby->slidesSystem->SelectSlide(gallerySlide, false);
    client.test().Step(5);
    gallery = WindowsStack::GetWindowByTag("LobbyCharactersSlide");
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(Quillory::UI::WindowsManager::TopWindow(), gallery);
    lobby->ShowMainSlide();
    client.test().Step(5);
    EXPECT_EQ(WindowsStack::GetWindowByTag("LobbyCharactersSlide"), nullptr);
    EXPECT_NE(WindowsStack::GetWindowByTag("LobbyMainSlide"), nullptr);

    for (const char* button : {"SignInButton", "LaterButton"}) {
        const auto tpl = Engine::Resources::Current().LoadTemplate(Quillory::UI::TutorialAuthenticateUI::kTemplate);
        ASSERT_TRUE(tpl);
        auto* screen = Core::CommonUtils::InstantiateUnder(tpl.get(), lobby->transform(), true);
        ASSERT_NE(screen, nullptr);
        client.test().Step(2);
        std::vector<std::string> clicked;
        auto token = Quillory::CompoundTagBehaviour::S().Clicked.Add([&](Quillory::CompoundTagBehaviour* c) {
            if (c->Tag().ContainsExact("AccountLoginAnyButton")) clicked.push_back(c->gameObject()->name());
        });
        Engine::Ref<Engine::GameObject> alive(screen);
        auto* t = Testing::Finger::FindByName(screen->transform(), button);
        ASSERT_NE(t, nullptr) << button;
        ASSERT_TRUE(Testing::Finger::Tap(t->gameObject())) << button;
        client.test().Step(2);
        token.Disconnect();
        EXPECT_EQ(clicked, std::vector<std::string>{button});
        EXPECT_EQ(alive.Get(), nullptr) << button << " closes the offer";
    }
}

// A new player's training tutorial shows its entry screen over the lobby; its play button, tapped
// as a player would, starts the training match in the demo configuration: battle-royale training on
// "Tutorial_battle" with 9 bots, loaded offline and played to its result, with the trainer's tips
// on the way, and the tutorial recorded once back in the lobby.
TEST(TrainingRoad, TheLobbysTrainingEntryPlaysTheTrainingMatchOfflineToItsResult) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    options.autopilot = true;
    Testing::ClientWorld client(options);
    // Offline, the run is stepped as `quillory --simulate` steps it, 1/60 s a frame on the world's
    // clock: the match starts from the same lobby frames every time, whatever the wall clock did.
    auto& frames = client.test();
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(frames.StepUntil([&] { return client.ActiveScene() == "Lobby"; }, 60 * 30));
    Engine::GameObject* entry = nullptr;
    using Quillory::TutorialEnterTraining;
    ASSERT_TRUE(frames.StepUntil([&] {
        auto* screen = TutorialEnterTraining::Instance();
        auto* t = screen ? Testing::Finger::FindByName(screen->transform(), "PlayButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        // As a player would: once the lobby's own load has finished (a load asked for meanwhile is dropped).
        auto* loader = Core::SceneLoader::Instance();
        return entry != nullptr && loader && loader->IsIdle() && !loader->IsFading();
    }, 60 * 20)) << "the training tutorial's entry screen";
    {
        Engine::World::Scope scope(client.world());
        auto* tutorials = Quillory::TutorialSystem::Instance();
        ASSERT_NE(tutorials, nullptr);
        EXPECT_TRUE(tutorials->IsRunning(Quillory::TutorialId::TrainingBattle));
        EXPECT_EQ(TutorialEnterTraining::Show(), TutorialEnterTraining::Instance()) << "a second Show makes no second screen";
        size_t screens = 0;
        for (auto* child : Quillory::Lobby::LobbyController::Instance()->transform()->children())
            if (child->gameObject()->GetComponent<TutorialEnterTraining>()) ++screens;
        EXPECT_EQ(screens, 1u);
        EXPECT_EQ(TutorialEnterTraining::Instance()->transform()->parent(), Quillory::Lobby::LobbyController::Instance()->transform());
    }
    ASSERT_TRUE(Testing::Finger::Tap(entry));
    using Quillory::Modes::GlobalGameModeInfo;
    ASSERT_TRUE(frames.StepUntil([] {
        const auto s = GlobalGameModeInfo::Selection();
        return s && s->GameMode == Quillory::Match::GameMode::BattleRoyaleTraining;
    }, 60 * 20));
    const auto selection = GlobalGameModeInfo::Selection();
    EXPECT_EQ(selection->GameMode, Quillory::Match::GameMode::BattleRoyaleTraining);
    EXPECT_EQ(selection->Map, "Tutorial_battle");
    EXPECT_EQ(Quillory::BotDevSettings::MyBotsCount(), 9);
    ASSERT_TRUE(Quillory::GameModesSelection::BuildScenes::Contains("Tutorial_battle"));
    ASSERT_TRUE(frames.StepUntil([&] { return client.ActiveScene() == "Tutorial_battle"; }, 60 * 30));

    // The whole match on its own clock (an offline match waits for nobody): the round starts, the
    // test bots come with it, and the match ends with a result.
    using Quillory::Modes::BaseGameModeController;
    std::optional<Quillory::Match::MatchResult> result;
    auto token = BaseGameModeController::S().MatchFinished.Add([&](Quillory::Match::MatchResult r) { result = r; });
    size_t bots = 0;
    // Where each bot was first seen, how far it got from there, and whether it ever left the mesh.
    std::map<std::string, std::pair<glm::vec3, float>> walked;
    // Frames each bot was seen alive: one killed at its spawn had no time to walk.
    std::map<std::string, int> aliveFrames;
    std::set<std::string> offMesh;
    // The local player, steered by the run's autopilot through its stick: walks and fires.
    std::optional<glm::vec3> meFirst;
    float meWalked = 0.0f;
    bool meAttacked = false;
    // Before the match starts the autopilot's stick is off, as the on-screen one: no step, no shot.
    bool steeredBeforeStart = false;
    // The banner's texts as they show, and where the player starts.
    std::vector<std::string> tipsShown;
    bool tipShown = false;
    std::optional<glm::vec3> roundStartAt;
    EXPECT_TRUE(client.test().StepUntil([&] {
        const auto* banner = Quillory::TrainerTipsController::Existing();
        const bool shownNow = banner && banner->IsShown() && banner->tipLabel.Get();
        if (shownNow && !tipShown) tipsShown.push_back(banner->tipLabel->text());
        tipShown = shownNow;
        auto* running = Quillory::Modes::BaseGameModeController::Instance();
        auto* gc = Quillory::Match::GameController::Instance();
        if (!roundStartAt && running && running->IsMatchRunning() && gc && gc->LocalPlayer())
            roundStartAt = gc->LocalPlayer()->transform()->position();
        if (auto* me = gc ? gc->LocalPlayer() : nullptr) {
            const glm::vec3 at = me->transform()->position();
            if (!meFirst) meFirst = at;
            meWalked = std::max(meWalked, glm::distance(at, *meFirst));
            meAttacked = meAttacked || me->IsInAttack();
            const auto* pilot = Quillory::Match::AutopilotJoystickInput::Instance();
            if (!gc->IsMatchStarted() && (me->IsInAttack() || (pilot && (pilot->IsEnabled() || pilot->IsHeld()))))
                steeredBeforeStart = true;
        }
        if (auto* manager = BotAI::InGameBotsManager::Instance()) {
            bots = std::max(bots, manager->Bots().size());
            for (const auto& [id, bot] : manager->Bots()) {
                if (!bot) continue;
                const glm::vec3 at = bot->transform()->position();
                if (auto* e = bot->Entity(); e && !e->IsKilled()) ++aliveFrames[id];
                auto [it, first] = walked.try_emplace(id, at, 0.0f);
                if (!first) it->second.second = std::max(it->second.second, glm::distance(at, it->second.first));
                Engine::AI::NavMeshHit hit;
                if (!Engine::AI::NavMesh::SamplePosition(at, hit, 1.0f, Engine::AI::NavMesh::AllAreas)) offMesh.insert(id);
            }
        }
        return result.has_value();
    }, 60 * 180));
    token.Disconnect();
    // The two trainer tips come first, in order; the match's training tips may follow.
    ASSERT_GE(tipsShown.size(), 2u);
    EXPECT_EQ(tipsShown[0], Localisation::Localization::Get("key_0011"));
    EXPECT_EQ(tipsShown[1], Localisation::Localization::Get("key_0012"));
    // The tutorial placed the player on the training spawn point before the round started.
    ASSERT_TRUE(roundStartAt.has_value());
    EXPECT_LT(glm::distance(*roundStartAt, glm::vec3(0, 0, -14)), 0.5f);
    EXPECT_EQ(bots, 9u) << "the training match's test bots";
    // The bots walk on the map's mesh, built at its load.
    ASSERT_EQ(walked.size(), 9u);
    for (const auto& [id, w] : walked) {
        if (aliveFrames[id] >= 60 * 5) {
            EXPECT_GT(w.second, 2.0f) << id << " never walked in its " << aliveFrames[id] << " frames";
        }
    }
    EXPECT_TRUE(offMesh.empty()) << *offMesh.begin() << " left the mesh";
    EXPECT_GT(meWalked, 2.0f) << "the local player never walked";
    EXPECT_TRUE(meAttacked) << "the local player never fired";
    EXPECT_FALSE(steeredBeforeStart) << "the autopilot steered before the match started";
    EXPECT_EQ(client.ActiveScene(), "Tutorial_battle") << "the result comes before any return to the lobby";
    // The room knows the local player by its name and plays its selected cat with its equipped
    // abilities; the match interface's buttons carry them and the autopilot tapped them.
    {
        Engine::World::Scope scope(client.world());
        const auto* me = Realtime::RealtimeClient::Of(client.world()).LocalPlayer();
        ASSERT_NE(me, nullptr);
        EXPECT_FALSE(me->nickName.empty());
        EXPECT_EQ(me->nickName, Quillory::Player::MyPlayerInfo::Nickname());
        EXPECT_FALSE(Quillory::Player::MyPlayerInfo::SelectedCharacter().empty());
        EXPECT_EQ(Quillory::Match::RealtimePlayerProperties::GetCharacter(me),
                  Quillory::Player::MyPlayerInfo::SelectedCharacter());
        const auto equipped = Quillory::Match::RealtimePlayerProperties::GetCharacterEquippedAbilities(me);
        EXPECT_EQ(equipped.size(), 3u);
        // The training match's charge receiver gets the one charged button, showing the dearest
        // equipped ability; the three pickup buttons stay switched off.
        auto* button = Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->gameObject()->activeInHierarchy());
        ASSERT_EQ(button->ButtonsById().size(), 1u) << "the charged button carries no ability";
        const auto* receiver = dynamic_cast<Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving*>(
            button->BoundController() ? button->BoundController()->Receiver() : nullptr);
        ASSERT_NE(receiver, nullptr) << "the training match's receiver charges";
        auto* pickups = Quillory::Abilities::BattleRoyaleInGameAbilitiesUI::Instance();
        EXPECT_TRUE(!pickups || !pickups->gameObject()->activeInHierarchy());
        const auto* pilot = Quillory::Match::AutopilotJoystickInput::Instance();
        ASSERT_NE(pilot, nullptr);
        EXPECT_GT(pilot->AbilityTaps(), 0);
    }

    // The result screen over the match: a training match pays nothing and offers no play again;
    // its back-to-lobby button returns to a lobby with nothing left to fly.
    using Quillory::BattleRewardUI;
    ASSERT_TRUE(client.test().StepUntil([] {
        auto* ui = BattleRewardUI::Instance();
        return ui && BattleRewardUI::IsShown() && ui->RevealFinished();
    }, 60 * 30));
    auto* ui = BattleRewardUI::Instance();
    EXPECT_EQ(ui->placeLabel->text(), "1");
    EXPECT_EQ(ui->totalLabel->text(), "0");
    EXPECT_TRUE(ui->trophiesRewardLabel->text().empty());
    EXPECT_TRUE(ui->cantPlayAgainContaner->activeInHierarchy());
    EXPECT_FALSE(ui->canPlayAgainContaner->activeInHierarchy());
    EXPECT_TRUE(ui->buttonsContainer->activeInHierarchy());
    EXPECT_TRUE(Quillory::BattleReward::Pending().empty());
    ASSERT_TRUE(ui->exitButton->isEnabled());
    ui->exitButton->Click();  // the match scene has no interface camera to tap through
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    EXPECT_FALSE(BattleRewardUI::IsShown());
    // The tutorial ended with the match and is recorded once; the lobby shows no entry screen again.
    ASSERT_TRUE(client.Until([] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        return lobby && lobby->IsStarted();
    }));
    Engine::World::Scope scope(client.world());
    auto* slot = Quillory::ProgressSlotRegistry::GetAs<Quillory::TutorialsSlot>(Quillory::ProgressSlotId::Tutorials);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(std::count(slot->Completed().begin(), slot->Completed().end(),
                         static_cast<int32_t>(Quillory::TutorialId::TrainingBattle)), 1);
    EXPECT_FALSE(Quillory::TutorialSystem::Instance()->IsRunning(Quillory::TutorialId::TrainingBattle));
    EXPECT_EQ(Quillory::BotDevSettings::MyBotsCount(), 0) << "the training's test bots would join later battles";
    // The completion reached the outside analytics once.
    const auto& events = ::Services::AppsFlyerSdk::Current().events;
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) {
                  return e.name == "af_tutorial_completion" &&
                         e.parameters == std::vector<std::pair<std::string, std::string>>{{"af_content", "TrainingBattle"},
                                                                                          {"af_content_id", "4"}};
              }), 1);
    client.test().Step(120);
    EXPECT_EQ(TutorialEnterTraining::Instance(), nullptr);
}

// A developer restart asked for before the lobby opens the match start window at the lobby's
// start, over a hidden lobby that its close shows again.
TEST(TrainingRoad, APendingDeveloperRestartOpensTheMatchStartWindowInTheLobby) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    using Quillory::Modes::DevRestartGameController;
    ASSERT_TRUE(client.Until([] { return DevRestartGameController::Instance() != nullptr; }));
    DevRestartGameController::Instance()->RequestRestart(false);
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    ASSERT_TRUE(client.Until([&] { return lobby->IsStarted(); }));
    EXPECT_FALSE(DevRestartGameController::Instance()->RestartRequested());
    auto* window = Quillory::Modes::DevGameStartController::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsOwner());
    EXPECT_TRUE(window->uiContainer->activeSelf());
    EXPECT_FALSE(lobby->lobbyObj->activeSelf());
    window->Close();
    EXPECT_FALSE(window->uiContainer->activeSelf());
    EXPECT_TRUE(lobby->lobbyObj->activeSelf());
}

// The lobby's mode window builds a cell per offered slot from its template, chooses the first
// slot's mode for a new player and stores the choice under "selectedGameMode".
TEST(TrainingRoad, TheModeWindowChoosesAndStoresTheFirstSlotsMode) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    using Quillory::GameModesSelection::GameModesUI;
    using Quillory::GameModesSelection::GameModeSlotsController;
    ASSERT_TRUE(client.Until([] { return GameModesUI::Instance() && GameModesUI::Instance()->IsBuilt(); }));
    auto* window = GameModesUI::Instance();
    const auto& slots = GameModeSlotsController::Instance().CurrentSlots();
    ASSERT_EQ(window->Cells().size(), slots.size());
    ASSERT_FALSE(slots.empty());
    EXPECT_FALSE(window->IsShown());
    const auto stored = GameModesUI::StoredSelection();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SlotIndex, slots[0].Index());
    EXPECT_EQ(stored->ModeInfoData.Map, slots[0].Map());
    const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->Map, slots[0].Map());
    EXPECT_EQ(Quillory::Modes::GlobalGameModeInfo::ContainerIndex(), slots[0].Index());
    // The lobby's game-mode button opens the window and closes it again.
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    ASSERT_TRUE(client.Until([&] { return lobby->IsStarted(); }));
    lobby->ShowGameModes();
    EXPECT_TRUE(window->IsShown());
    lobby->ShowGameModes();
    EXPECT_FALSE(window->IsShown());
}

}  // namespace

namespace {
// From the first scene to the training match, by a tap on the lobby's training entry.
testing::AssertionResult EnterTheTrainingMatch(Testing::ClientWorld& client) {
    auto& frames = client.test();
    if (!client.LoadFirstScene()) return testing::AssertionFailure() << "first scene";
    if (!frames.StepUntil([&] { return client.ActiveScene() == "Lobby"; }, 60 * 30)) return testing::AssertionFailure() << "lobby";
    Engine::GameObject* entry = nullptr;
    if (!frames.StepUntil([&] {
            auto* lobby = Quillory::Lobby::LobbyController::Instance();
            auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
            entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
            auto* loader = Core::SceneLoader::Instance();
            return entry != nullptr && loader && loader->IsIdle() && !loader->IsFading();
        }, 60 * 20))
        return testing::AssertionFailure() << "the lobby's training entry";
    if (!Testing::Finger::Tap(entry)) return testing::AssertionFailure() << "tap on the training entry";
    if (!frames.StepUntil([&] { return client.ActiveScene() == "Tutorial_battle"; }, 60 * 30))
        return testing::AssertionFailure() << "the training match scene";
    return testing::AssertionSuccess();
}
}  // namespace

// What the training match runs on comes from the composition root and the shipped content, not
// from a fixture: the client is started as the executable starts it, the entry is tapped, and
// every piece the walk needs is found in the loaded match.
TEST(TrainingRoad, TheTrainingMatchIsWiredByTheCompositionRootAndTheShippedContent) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    auto& frames = client.test();  // stepped as `quillory --simulate` steps it, as the match above
    ASSERT_TRUE(EnterTheTrainingMatch(client));
    Engine::World::Scope scope(client.world());
    auto& world = client.world();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUIL_SOURCE_DIR) / "assets/scenes/Tutorial_battle.json"));
    EXPECT_NE(world.FindObjectOfType<Quillory::Modes::BattleRoyaleGameModeController>(), nullptr) << "mode controller";
    EXPECT_NE(world.FindObjectOfType<PluginGameMode::BattleRoyalePluginGameModeController>(), nullptr)
        << "the room plugin's offline counterpart";
    EXPECT_NE(Quillory::Match::SpawnSystemController::Instance(), nullptr) << "spawn system";
    ASSERT_TRUE(frames.StepUntil([] { return Quillory::Match::BattleRoyaleZone::Instance() != nullptr; }, 60 * 20)) << "zone";
    ASSERT_TRUE(frames.StepUntil([] { return BotAI::InGameBotsManager::Instance() != nullptr; }, 60 * 20)) << "bots manager";
    EXPECT_TRUE(static_cast<bool>(BotAI::BaseBotAIController::S().defaults.createBrain)) << "the bots' brains";
    // The bots know the spawn points of the map's current mob group, which they farm.
    ASSERT_TRUE(frames.StepUntil([] {
        auto* m = BotAI::InGameBotsManager::Instance();
        return m && !m->Bots().empty() && m->Bots().begin()->second && m->Bots().begin()->second->Registry();
    }, 60 * 20)) << "a bot";
    auto* spawner = Quillory::Mobs::MobsSpawnController::Instance();
    ASSERT_NE(spawner, nullptr) << "mob spawner";
    EXPECT_FALSE(spawner->CurrentGroupPoints().empty());
    EXPECT_EQ(BotAI::InGameBotsManager::Instance()->Bots().begin()->second->Registry()->MobSpawnPoints().size(),
              spawner->CurrentGroupPoints().size());
    auto* grass = world.FindObjectOfType<Quillory::Match::GrassCollider>();
    ASSERT_NE(grass, nullptr) << "the map's grass";
    EXPECT_TRUE(static_cast<bool>(grass->links.recheckTarget)) << "grass has the local player's aim checked again";
    ASSERT_NE(Core::PoolManager::Instance(), nullptr) << "pools";
    // The round-start camera flight runs between the map's points: 30 units at the screen's speed.
    Quillory::Hud::BattleRoyaleRoundStartUI* roundStart = nullptr;
    ASSERT_TRUE(frames.StepUntil([&] {
        roundStart = client.world().FindObjectOfType<Quillory::Hud::BattleRoyaleRoundStartUI>();
        return roundStart != nullptr;
    }, 60 * 20)) << "round-start screen";
    EXPECT_NEAR(roundStart->PresentationDuration(), 30.0f / roundStart->cameraMoveSpeed, 1e-3f);
    // The first shot of the match comes out of the pool.
    Quillory::Match::BaseBullet* bullet = nullptr;
    EXPECT_TRUE(frames.StepUntil([&] {
        bullet = client.world().FindObjectOfType<Quillory::Match::BaseBullet>();
        return bullet != nullptr;
    }, 60 * 90)) << "no shot fired";
    if (bullet) {
        EXPECT_TRUE(bullet->IsPooled()) << "pooled bullets";
    }
}

// The training map holds the effect-marks controller, and every player it spawns is tracked for the
// stun and input-lock effects: a stun mark stuns a player, and its end frees the player again.
TEST(TrainingRoad, TheTrainingMatchsPlayersAreStunnedByAStunMark) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    auto& frames = client.test();
    ASSERT_TRUE(EnterTheTrainingMatch(client));
    Engine::World::Scope scope(client.world());
    using CombatConstructionSystem::CombatEffectMarksController;
    using CombatConstructionSystem::CombatEffectType;
    std::vector<Quillory::Match::PlayerBaseEntity*> players;
    ASSERT_TRUE(frames.StepUntil([&] {
        players.clear();
        for (Engine::GameObject* root : client.world().RootObjects())
            for (auto* p : root->GetComponentsInChildren<Quillory::Match::PlayerBaseEntity>())
                if (p->IsInitialized()) players.push_back(p);
        return players.size() >= 10;
    }, 60 * 30)) << players.size() << " players initialised";
    CombatEffectMarksController* marks = CombatEffectMarksController::Instance();
    ASSERT_NE(marks, nullptr) << "the map's effect-marks controller";
    // The stun shows as its mark above the player's head, with its timer bar, and only there.
    auto markAbove = [](Quillory::Match::PlayerBaseEntity* p, const char* mark) -> Engine::GameObject* {
        auto* presentation = p->GetComponent<Quillory::Match::PlayerPresentation>();
        auto* container = presentation ? presentation->Container() : nullptr;
        Engine::Transform* t = container ? container->transform()->Find(std::string("EffectMarks/") + mark) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    for (auto* p : players) {
        EXPECT_FALSE(p->IsStunned()) << p->PlayerId();
        ASSERT_NE(markAbove(p, "Stun"), nullptr) << p->PlayerId() << "'s container has no stun mark";
        EXPECT_FALSE(markAbove(p, "Stun")->activeSelf()) << p->PlayerId();
    }
    marks->AddMarkLocal(players[0], players[0], CombatConstructionSystem::EffectMark("Stun", 0.5, CombatEffectType::Stun, false));
    EXPECT_TRUE(markAbove(players[0], "Stun")->activeSelf()) << "the stun mark above the stunned player";
    EXPECT_TRUE(markAbove(players[0], "Stun/Timer")->activeSelf()) << "its timer bar";
    EXPECT_FALSE(markAbove(players[1], "Stun")->activeSelf()) << "another player's container";
    EXPECT_FALSE(markAbove(players[0], "BurnDot")->activeSelf()) << "another mark's widget";
    for (auto* p : players) {
        if (p != players[0])
            marks->AddMarkLocal(p, p, CombatConstructionSystem::EffectMark("Stun", 0.5, CombatEffectType::Stun, false));
        EXPECT_TRUE(p->IsStunned()) << p->PlayerId() << " is not stunned by a stun mark";
    }
    frames.Step(60);
    for (auto* p : players) {
        EXPECT_FALSE(p->IsStunned()) << p->PlayerId() << " still stunned after its mark ended";
        EXPECT_FALSE(markAbove(p, "Stun")->activeSelf()) << p->PlayerId() << "'s stun mark still shows";
    }
}
