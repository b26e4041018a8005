#include <gtest/gtest.h>

#include <filesystem>

#include "../../progress/ProgressFixture.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/screens/GameModeCellUI.h"
#include "modes/screens/GameModesUI.h"
#include "modes/screens/ModesScreensModule.h"
#include "platform/ui/ToolkitComponents.h"
#include "modes/slots/ModeSlotMarkers.h"
#include "modes/start/DevGameStartController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"

using namespace Quillory;
using namespace Quillory::GameModesSelection;
using Engine::Json;
using Controller = GameModeSlotsController;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 19000 * kDay;

// The slots controller on a fixed clock with a solo and a duo slot, both freshly marked new.
class GameModeCellUITest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        ProgressSlotRegistry::ClearAllSlots();
        config = Json::parse(R"({
          "si": {"0": {"m": ["A"], "t": "10:00:00"}, "1": {"m": ["Duo"], "t": "00:00"}},
          "mi": {"A": {"gm": 4, "m": "Lobby", "a": true, "tcn": 1, "p": 10},
                 "Duo": {"gm": 4, "m": "Lobby", "a": true, "tcn": 2, "p": 10}},
          "t": "08.01.2022/00:00"})")
                     .get<GameModesConfigData>();
        auto& l = Controller::S().links;
        l.gameModesItemCount = [] { return 1; };
        l.config = [this]() -> const GameModesConfigData* { return &config; };
        l.nowSeconds = [] { return kStart + 3 * kDay + 9 * 3600; };
        l.serverTimeKnown = [] { return true; };
        l.matchmakingWindowIdle = [] { return true; };
        Controller::Instance().UpdateSlots(false);
        ASSERT_EQ(Controller::Instance().CurrentSlots().size(), 2u);
        cell = tw.world().CreateGameObject("Cell")->AddComponent<GameModeCellUI>();
        for (auto* ref : {&cell->duoPanel, &cell->soloPanel, &cell->newModeUI}) {
            *ref = tw.world().CreateGameObject("Part");
        }
    }
    int32_t Tokens() { return InventoryManager::Instance().GetCount(*ItemParams::Create(GameModeCellUI::kTokensItem)); }
    // Commands of progress batches named GameModeOpened (20).
    int CommandsOfOpenedBatches() {
        int n = 0;
        for (const auto& e : ProgressSyncManager::Instance().PendingCommands()) {
            if (!e.message) continue;
            for (const auto& c : e.message->value("p", Json::object()).value("c", Json::array())) {
                if (c.value("u", Json::array()) == Json::array({20})) ++n;
            }
        }
        return n;
    }

    GameModesConfigData config;
    GameModeCellUI* cell = nullptr;
};

// The first click on a new slot pays 5 tokens once, inside a GameModeOpened batch, and does not
// choose the mode; the second click chooses it and stores the choice.
TEST_F(GameModeCellUITest, FirstOpenOfANewSlotGrantsTokensOnceThenTheClickChooses) {
    const GameModeSlot& duo = Controller::Instance().CurrentSlots()[1];
    ASSERT_TRUE(ModeSlotMarkers::HasNewMark(&duo));
    cell->SetSlot(&duo);
    cell->Refresh();
    EXPECT_TRUE(cell->IsNew());
    EXPECT_TRUE(cell->newModeUI->activeSelf());
    EXPECT_FALSE(cell->duoPanel->activeSelf());  // a new cell shows no team badge
    const int32_t before = Tokens();
    std::vector<std::string> reported;  // the opened slot's modes, as analytics names them
    GameModesUI::GetLinks().sendGameModeOpened = [&](int32_t, const std::string&, const std::vector<std::string>& modes) {
        reported = modes;
    };
    cell->OnClick();
    EXPECT_EQ(Tokens(), before + 5);
    EXPECT_EQ(reported, std::vector<std::string>{"BattleRoyale"});
    EXPECT_GE(CommandsOfOpenedBatches(), 1);
    EXPECT_FALSE(cell->IsNew());
    EXPECT_FALSE(ModeSlotMarkers::HasNewMark(&duo));
    EXPECT_TRUE(cell->duoPanel->activeSelf());
    EXPECT_EQ(Modes::GlobalGameModeInfo::Selection(), nullptr);
    cell->OnClick();
    EXPECT_EQ(Tokens(), before + 5);
    ASSERT_NE(Modes::GlobalGameModeInfo::Selection(), nullptr);
    EXPECT_EQ(Modes::GlobalGameModeInfo::Selection()->TeamSize, 2);
    EXPECT_EQ(Modes::GlobalGameModeInfo::ContainerIndex(), 1);
    const auto stored = GameModesUI::StoredSelection();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SlotIndex, 1);
    EXPECT_EQ(stored->ModeInfoData.TeamSize, 2);
    EXPECT_EQ(stored->ModeInfoData.Map, "Lobby");
}

TEST_F(GameModeCellUITest, PicturesAndCountdown) {
    const auto& slots = Controller::Instance().CurrentSlots();
    EXPECT_EQ(GameModeCellUI::PictureName(slots[0]), "MapsView/Lobby");
    EXPECT_EQ(GameModeCellUI::PictureName(slots[1]), "MapsView/Lobby_duo_2");
    // A slot without a date (the first-match slot's kind) shows no countdown.
    auto* label = tw.world().CreateGameObject("Cooldown")->AddComponent<Gui::Label>();
    cell->cooldownLabel = label;
    auto info = std::make_shared<Modes::GameModeSlotInfo>(slots[0].Info());
    GameModeSlot undated(0, Engine::DateTime(), info);
    cell->SetSlot(&undated);
    cell->RefreshCountdown();
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

// A stored choice that is not a record is refused, logged, and counts as none.
TEST_F(GameModeCellUITest, AnUnreadableStoredChoiceCountsAsNone) {
    PrefsStorage::Instance().SetString(GameModesUI::SelectedGameModeKey, "{\"s\": \"x\"}");
    EXPECT_FALSE(GameModesUI::StoredSelection());
    EXPECT_TRUE(tw.HasLineContaining("stored mode choice unreadable"));
}

// The window restores a stored choice whose slot still offers that mode, and falls back to the
// first cell once the slot's mode has changed.
TEST_F(GameModeCellUITest, TheWindowRestoresTheStoredChoiceOrFallsBackToTheFirstCell) {
    auto store = [](int32_t index, int32_t teamSize) {
        GameModesUI::SelectedModeRecord r;
        r.SlotIndex = index;
        r.ModeInfoData.GameMode = Match::GameMode::BattleRoyale;
        r.ModeInfoData.Map = "Lobby";
        r.ModeInfoData.TeamSize = teamSize;
        Json j;
        to_json(j, r);
        PrefsStorage::Instance().SetString(GameModesUI::SelectedGameModeKey, j.dump());
    };
    store(1, 2);
    ModesScreensModule::RegisterTypes(tw.world().Registry());
    Gui::RegisterToolkitComponents(tw.world().Registry());
    auto* go = tw.world().CreateGameObject("GameModes");
    auto* window = go->AddComponent<GameModesUI>();
    tw.Step();
    ASSERT_TRUE(window->IsBuilt());
    ASSERT_EQ(window->Cells().size(), 2u);
    EXPECT_EQ(Modes::GlobalGameModeInfo::ContainerIndex(), 1);
    store(1, 3);  // the slot now offers another mode
    Controller::NewModesChanged().Raise();
    EXPECT_EQ(Modes::GlobalGameModeInfo::ContainerIndex(), 0);
    EXPECT_EQ(Modes::GlobalGameModeInfo::Selection()->TeamSize, 1);
    EXPECT_EQ(window->Cells().size(), 2u);
    // While the match start window is open the stored choice is not re-applied, and nothing else is chosen.
    auto* start = tw.world().CreateGameObject("DevGameStart")->AddComponent<Modes::DevGameStartController>();
    start->uiContainer = tw.world().CreateGameObject("Window");
    store(1, 2);
    Controller::NewModesChanged().Raise();
    EXPECT_EQ(Modes::GlobalGameModeInfo::ContainerIndex(), 0);
}

}  // namespace
