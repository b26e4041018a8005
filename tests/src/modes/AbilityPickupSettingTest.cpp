/*
 * Runs PlayerAbilitiesController through a table of game modes and additional options and checks
 * which kind of ability receiver Init builds. Each case publishes its selection through
 * GlobalGameModeInfo, creates a fresh player object in the same world, and identifies the receiver
 * by dynamic_cast.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/BRInGameAbilitiesReceiving.h"
#include "abilities/GadgetBRInGameAbilitiesReceiving.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "modes/BattleRoyaleModeServices.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using Quillory::Match::GameMode;
using Quillory::Modes::GameModeSlotInfo;
using Quillory::Modes::GlobalGameModeInfo;

namespace {

// The selection's additional option chooses the battle-royale receiver; the training match and
// the other modes keep theirs whatever the option says.
TEST(AbilityPickupSetting, TheSelectionsOptionChoosesTheBattleRoyaleReceiver) {
    Testing::TestWorld tw;
    // Bound once for the whole table: the cases change the global selection, not the service.
    Engine::Services::Of(tw.world())
        .Bind<IAbilityPickupSetting>(std::make_shared<Quillory::Modes::BattleRoyaleModeServices>());
    // Base means none of the three derived receivers: the receiver exists, but all three casts
    // below must fail.
    enum class Kind { Charge, Picked, Gadget, Base };
    struct Case {
        GameMode mode;
        int32_t option;
        Kind kind;
    };
    const std::vector<Case> cases = {
        {GameMode::BattleRoyale, 0, Kind::Charge},          {GameMode::BattleRoyale, 1, Kind::Picked},
        {GameMode::BattleRoyale, 2, Kind::Gadget},          {GameMode::BattleRoyale, 3, Kind::Charge},
        {GameMode::BattleRoyale, -1, Kind::Charge},         {GameMode::BattleRoyaleTraining, 1, Kind::Charge},
        {GameMode::FirstStepsTutorial, 2, Kind::Charge},    {GameMode::BattleRoyaleTest, 1, Kind::Base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " option " + std::to_string(c.option));
        auto selection = std::make_shared<GameModeSlotInfo>();
        selection->GameMode = c.mode;
        selection->AdditionalGameModeOption = c.option;
        // The currentMode link below reads the global selection when it is called and captures
        // nothing from the case, so the selection has to be in place before Init.
        GlobalGameModeInfo::SetCommonSelection(selection);
        auto* ctrl = tw.world().CreateGameObject("Player")->AddComponent<PlayerAbilitiesController>();
        ctrl->links.currentMode = [] { return GlobalGameModeInfo::CurrentGameMode(); };
        ctrl->Init({});
        BaseInGameAbiltiesReceiving* r = ctrl->Receiver();
        ASSERT_NE(r, nullptr);
        // Each case checks all three casts, not just the expected one. For option 2 in battle
        // royale the gadget cast must succeed and the other two must fail, so a receiver that
        // passed as two kinds would be noticed.
        const bool gadget = dynamic_cast<GadgetBRInGameAbilitiesReceiving*>(r) != nullptr;
        const bool picked = dynamic_cast<BRInGameAbilitiesReceiving*>(r) != nullptr;
        const bool charge = dynamic_cast<Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving*>(r) != nullptr;
        EXPECT_EQ(gadget, c.kind == Kind::Gadget);
        EXPECT_EQ(picked, c.kind == Kind::Picked);
        EXPECT_EQ(charge, c.kind == Kind::Charge);
    }
    // No selection at all: charged.
    GlobalGameModeInfo::SetCommonSelection(nullptr);
    EXPECT_EQ(Engine::Services::Of(tw.world()).Get<IAbilityPickupSetting>().BattleRoyalePickups(),
              AbilityPickups::Charged);
}

}  // namespace
