#include <gtest/gtest.h>

#include <filesystem>

#include "../../progress/ProgressFixture.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/slots/ModeSlotMarkers.h"
#include "modes/slots/ModesNeighbours.h"
#include "platform/engine/Resources.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "ui/markers/MarkersController.h"

using namespace Quillory;
using namespace Quillory::GameModesSelection;
using Engine::Json;
using Controller = GameModeSlotsController;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kStartDay = 19000;  // the configuration's start date, at 00:00
constexpr int64_t kStart = kStartDay * kDay;

int64_t At(int64_t day, int64_t hour, int64_t minute = 0, int64_t second = 0) {
    return kStart + day * kDay + hour * 3600 + minute * 60 + second;
}

GameModeSlotConfig SlotOf(int32_t modes, const std::string& time) {
    GameModeSlotConfig c;
    c.ChangeTimeOfDayStr = time;
    for (int32_t i = 0; i < modes; ++i) {
        auto info = std::make_shared<GameModeSlotInfo>();
        info->Name = std::string(1, static_cast<char>('A' + i));
        c.Modes.push_back(info);
    }
    return c;
}

TEST(GameModeSlotsRotationTest, DailyRotationAcrossDaysAndTheChangeTime) {
    const auto abc = SlotOf(3, "10:00:00");
    const struct {
        int64_t now;
        int32_t rotation;
        int64_t nextChange;
    } cases[] = {
        {At(0, 9), 0, At(0, 10)},
        {At(0, 11), 1, At(1, 10)},
        {At(1, 9), 1, At(1, 10)},
        {At(1, 10, 30), 2, At(2, 10)},
        {At(2, 10, 0, 1), 0, At(3, 10)},
        // Exactly at the change time: still the old mode, but the date already names tomorrow's change.
        {At(1, 10), 1, At(2, 10)},
        // Before the start date the rotation is still one of the modes, never negative.
        {At(-1, 9), 0, At(-1, 10)},
        {At(-2, 11), 0, At(-1, 10)},
        {At(-2, 9), 2, At(-2, 10)},  // a sign-keeping remainder would give -1 here
        {At(-4, 11), 1, At(-3, 10)},
    };
    for (const auto& c : cases) {
        const auto r = Controller::ComputeRotation(&abc, kStart, c.now);
        EXPECT_EQ(r.rotation, c.rotation) << "now " << c.now - kStart;
        EXPECT_EQ(r.nextChange, c.nextChange) << "now " << c.now - kStart;
    }
    const auto one = SlotOf(1, "10:00");
    EXPECT_EQ(Controller::ComputeRotation(&one, kStart, At(5, 11)).rotation, 0);
    const auto none = SlotOf(0, "10:00");
    EXPECT_EQ(Controller::ComputeRotation(&none, kStart, At(5, 11)).rotation, -1);
    EXPECT_EQ(Controller::ComputeRotation(nullptr, kStart, At(5, 11)).rotation, -1);
}

// The controller on a fake clock, a fake unlock-item count and a configuration of two slots.
class GameModeSlotsControllerTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        ProgressSlotRegistry::ClearAllSlots();
        config = Json::parse(R"({
          "si": {"0": {"m": ["A", "B", "C"], "t": "10:00:00"}, "5": {"m": ["Duo"], "t": "00:00"}},
          "mi": {"A": {"gm": 4, "m": "Lobby", "a": true, "tcn": 1, "p": 10},
                 "B": {"gm": 4, "m": "Lobby", "a": true, "tcn": 1, "p": 8},
                 "C": {"gm": 3, "m": "Lobby", "a": true, "tcn": 3, "p": 6},
                 "Duo": {"gm": 4, "m": "Lobby", "a": true, "tcn": 2, "p": 10}},
          "t": "08.01.2022/00:00"})")
                     .get<GameModesConfigData>();
        ASSERT_EQ(config.StartDate, kStart);
        auto& l = Controller::S().links;
        l.gameModesItemCount = [this] { return unlocked; };
        l.config = [this]() -> const GameModesConfigData* { return hasConfig ? &config : nullptr; };
        l.nowSeconds = [this] { return now; };
        l.serverTimeKnown = [this] { return now > 0; };
        l.matchmakingWindowIdle = [] { return true; };
        Controller::SlotUpdated().Add([this](int32_t p) { updated.push_back(p); }).Detach();
        Controller::NewModesChanged().Add([this] { ++newModesChanged; }).Detach();
    }
    Controller& C() { return Controller::Instance(); }
    // The rotation commands (29) inside the pending batches (63); the progress storage's markers
    // send commands of their own.
    std::vector<Json> Rotations() const {
        std::vector<Json> out;
        for (const auto& e : ProgressSyncManager::Instance().PendingCommands()) {
            if (!e.message) continue;
            for (const auto& c : e.message->value("p", Json::object()).value("c", Json::array())) {
                if (c.value("id", 0) == 29) out.push_back(c);
            }
        }
        return out;
    }
    size_t Sent() const { return Rotations().size(); }
    Json Last() const { return Rotations().back(); }
    // The "new" markers on the current rotation slots, counted in the progress storage.
    int32_t NewMarkers() {
        int32_t n = 0;
        for (const auto& slot : C().RotationSlots()) {
            n += Markers::MarkersController::Instance().CountMarkers(*slot.MarkerTag(), ZAZozidur::TagCompareMethod::ExactAll,
                                                                      Markers::MarkerStorageKind::Progress);
        }
        return n;
    }

    GameModesConfigData config;
    bool hasConfig = true;
    int32_t unlocked = 0;
    int64_t now = At(3, 9);
    std::vector<int32_t> updated;
    int newModesChanged = 0;
};

TEST_F(GameModeSlotsControllerTest, TheFirstMatchSlotUntilTheUnlockItem) {
    ASSERT_EQ(C().CurrentSlots().size(), 1u);
    const auto* first = C().GetSlot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(C().GetSlot(1), nullptr);
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(first->Info().Name, "First Aeroship");
    EXPECT_EQ(first->GameMode(), GameMode::BattleRoyale);
    EXPECT_EQ(first->Map(), "BattleRoyale_aership2_final2");
    EXPECT_EQ(first->Info().TitleKey, "key_0070");
    EXPECT_EQ(first->Info().DescriptionKey, "key_0333");
    EXPECT_EQ(first->TeamSize(), 1);
    EXPECT_EQ(first->Info().PlayersCount, 10);
    EXPECT_EQ(first->TimeLeftAt(now), 0);
    EXPECT_FALSE(C().HasTeamSlot());
    EXPECT_FALSE(C().HasNewModes());

    C().UpdateSlots(false);  // the rotation slots are built behind the first-match slot
    EXPECT_EQ(C().CurrentSlots().size(), 1u);
    unlocked = 1;
    EXPECT_TRUE(C().HasNewModes());
    ASSERT_EQ(C().CurrentSlots().size(), 2u);
    EXPECT_TRUE(C().HasTeamSlot());
}

TEST_F(GameModeSlotsControllerTest, StoredRotationsAreReusedAndChangedSlotsMarkedOnce) {
    unlocked = 1;
    // Day 3 before 10:00: rotation 3 % 3 = 0 for the first slot, 0 for the single-mode slot.
    C().UpdateSlots(false);
    ASSERT_EQ(Sent(), 1u);
    EXPECT_EQ(Last()["u"], Json::array({51}));  // inside the mode-slot batch
    const int64_t today = kStartDay + 3;
    EXPECT_EQ(Last()["p"], (Json{{"s", {{"0", {{"r", 0}, {"d", today}}}, {"1", {{"r", 0}, {"d", today}}}}}}));
    EXPECT_EQ(C().StoredRotation(0), 0);
    EXPECT_EQ(C().StoredUpdateDay(1), today);
    EXPECT_EQ(C().StoredRotation(2), -1);
    ASSERT_EQ(C().RotationSlots().size(), 2u);
    EXPECT_EQ(C().RotationSlots()[0].Info().Name, "A");
    EXPECT_EQ(C().RotationSlots()[0].DateUnixSeconds(), At(3, 10));
    EXPECT_EQ(updated, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(NewMarkers(), 2);
    EXPECT_TRUE(ModeSlotMarkers::HasNewMark(&C().RotationSlots()[0]));

    // Nothing changed: an unforced update neither writes nor rebuilds; a forced one rebuilds only.
    C().UpdateSlots(false);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(updated.size(), 2u);
    for (const auto& slot : C().RotationSlots()) ModeSlotMarkers::ClearNewMark(&slot);
    C().UpdateSlots(true);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(updated.size(), 4u);
    EXPECT_EQ(NewMarkers(), 0);

    // After 10:00 only the rotating slot changes; it is written alone and marked new for its date.
    now = At(3, 11);
    C().UpdateSlots(false);
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(Last()["p"], (Json{{"s", {{"0", {{"r", 1}, {"d", today}}}}}}));
    EXPECT_EQ(C().RotationSlots()[0].Info().Name, "B");
    EXPECT_EQ(C().RotationSlots()[0].DateUnixSeconds(), At(4, 10));
    EXPECT_EQ(NewMarkers(), 1);
    // Another change for the same slot date (the stored rotation was overwritten) does not mark it twice.
    ProgressSlotRegistry::GetAs<GameModesRotationSlot>(ProgressSlotId::GameModesRotation)->SetSlotRotation(0, {2, 1});
    C().UpdateSlots(false);
    EXPECT_EQ(Sent(), 3u);
    EXPECT_EQ(NewMarkers(), 1);
}

TEST_F(GameModeSlotsControllerTest, SlotsWithoutAFittingRotationAreLeftOut) {
    unlocked = 1;
    // A rotation stored before the configuration lost modes is rewritten with one that fits.
    ProgressSlotRegistry::GetAs<GameModesRotationSlot>(ProgressSlotId::GameModesRotation)->SetSlotRotation(1, {4, 1});
    // A slot none of whose modes exist has no rotation at all and is not offered.
    auto empty = std::make_shared<GameModeSlotConfig>();
    empty->Index = 7;
    empty->GameModes = {"Gone"};
    config.Slots.push_back(empty);
    C().UpdateSlots(false);
    EXPECT_EQ(C().StoredRotation(1), 0);
    EXPECT_EQ(C().StoredRotation(2), -1);
    ASSERT_EQ(C().RotationSlots().size(), 2u);
    EXPECT_EQ(updated, (std::vector<int32_t>{0, 1}));
    // Without a configuration there are no rotation slots and no event.
    hasConfig = false;
    const int before = newModesChanged;
    C().UpdateSlots(true);
    EXPECT_TRUE(C().RotationSlots().empty());
    EXPECT_EQ(newModesChanged, before);
}

TEST_F(GameModeSlotsControllerTest, TheInitRoutineWaitsForLobbyTimeAndConfiguration) {
    bool lobby = false;
    ModesNeighbours::Current().isLobbyAwake = [&] { return lobby; };
    unlocked = 1;
    now = 0;
    C();
    tw.Step(3);
    EXPECT_TRUE(C().RotationSlots().empty());
    lobby = true;
    tw.Step(3);
    EXPECT_TRUE(C().RotationSlots().empty());  // no server time yet
    now = At(3, 9);
    tw.Step(2);
    EXPECT_EQ(C().RotationSlots().size(), 2u);
    EXPECT_GE(newModesChanged, 2);  // the rebuild's and the routine's own
    // The periodic update picks the change up within its ten seconds.
    now = At(3, 11);
    tw.StepUntil([&] { return C().RotationSlots()[0].Info().Name == "B"; }, 11 * 60);
    EXPECT_EQ(C().RotationSlots()[0].Info().Name, "B");
    C().Dispose();
}

TEST_F(GameModeSlotsControllerTest, InASquadTheFirstTeamSlotBecomesTheSelection) {
    Engine::Event<> lobbyUpdated;
    bool inSquad = false;
    std::optional<GameModeSlotInfo> selected;
    int32_t container = -5;
    auto& n = ModesNeighbours::Current();
    n.isInSquad = [&] { return inSquad; };
    n.squadLobbyUpdated = [&]() -> Engine::Event<>* { return &lobbyUpdated; };
    n.setGemsGrabSelection = [&](const std::optional<GameModeSlotInfo>& s) { selected = s; };
    n.setContainerIndex = [&](int32_t i) { container = i; };
    unlocked = 1;
    C().UpdateSlots(true);
    const int before = newModesChanged;
    lobbyUpdated.Raise();
    EXPECT_EQ(newModesChanged, before + 1);  // outside a squad only the modes event
    EXPECT_FALSE(selected);
    inSquad = true;
    lobbyUpdated.Raise();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Name, "Duo");
    EXPECT_EQ(container, 1);
    C().Dispose();
    selected.reset();
    lobbyUpdated.Raise();
    EXPECT_FALSE(selected);
}

}  // namespace
