/*
 * Checks the bot settings and the panel that edits them. BotDevSettings holds the values in force:
 * Apply replaces them, Save writes them as one record to the encrypted store, and Load reads that
 * record back. BotsSettingsUI works on its own copy of the counts and character flags and hands it
 * over only on Close, while the fire switch acts at once. Load and Save need an open store, so the
 * tests that use them, and those of the panel, run in a StoreWorld; a plain TestWorld is enough
 * where nothing is stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/BotCharacterIDEnablerButton.h"
#include "devtools/BotDevSettings.h"
#include "devtools/BotsSettingsUI.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

namespace {

using Quillory::BotDevSettings;
using Quillory::BotsSettingsUI;
using States = BotDevSettings::EnableStates;
using Names = std::vector<std::string>;

// A world whose encrypted store is open.
struct StoreWorld : Testing::TestWorld {
    // EXPECT is used because the ASSERT macros return from the function and cannot stand in a
    // constructor. A store that fails to open is therefore reported, but the test still goes on.
    StoreWorld() { EXPECT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1))); }
};

// The ids in `on` are the ones switched on, and the rest get false: AllExcept({"Sam"}) leaves Sam
// alone enabled. The loop walks InitialStates, so the result has its order whatever the order of
// `on`, and an id that InitialStates lacks is dropped without a word.
States AllExcept(const std::vector<std::string>& on) {
    States s;
    for (const auto& [id, _] : BotDevSettings::InitialStates())
        s.emplace_back(id, std::find(on.begin(), on.end(), id) != on.end());
    return s;
}

TEST(BotDevSettings, EnabledCharactersKeepMapOrderNeverListVadiveAndFallBackToArcher) {
    Testing::TestWorld tw;
    struct Case {
        const char* name;
        States states;
        Names expected;
    };
    // An empty result is replaced by Archer, which is why the second and third rows expect the
    // same list: Vadive is never listed, so enabling it alone counts as enabling nobody. The last
    // row passes Necro before Bomber to show that the order comes from the states and not from the
    // caller.
    const std::vector<Case> cases{
        {"all enabled", BotDevSettings::InitialStates(),
         {"Archer", "Bomber", "Zirir", "Damager", "Sam", "Rocat", "Toxic", "Necro"}},
        {"all disabled", AllExcept({}), {"Archer"}},
        {"only Vadive enabled", AllExcept({"Vadive"}), {"Archer"}},
        {"two enabled keep map order", AllExcept({"Necro", "Bomber"}), {"Bomber", "Necro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BotDevSettings::Apply(2, 3, c.states);
        EXPECT_EQ(BotDevSettings::EnabledCharacters(), c.expected);
    }
}

TEST(BotDevSettings, LoadReadsTheStoredRecordAndTakesDefaultsForMissingOrMistypedMembers) {
    struct Case {
        const char* name;
        std::string stored;
        int32_t allied, enemy;
        Names enabled;
    };
    const Names all{"Archer", "Bomber", "Zirir", "Damager", "Sam", "Rocat", "Toxic", "Necro"};
    // An absent or mistyped flags member enables all the listed names, but a flags object that is
    // present counts as the whole truth: with only Toxic true, the ids it does not mention stay
    // off. Counts are clamped, 99 to 2 and -4 to 0, while 1.5 is no integer and gives the default
    // 3. Flags may be text in any case, so "TRUE" enables Bomber, but the number 1 does not enable
    // Necro.
    const std::vector<Case> cases{
        {"nothing stored: unchanged", "", 1, 7, {"Sam"}},
        {"not JSON: unchanged", "{oops", 1, 7, {"Sam"}},
        {"a whole record",
         R"({"myBotsCount":0,"enemyBotsCount":9,"botCharactersIDEnableStates":{"Toxic":true,"Sam":false}})", 0, 9, {"Toxic"}},
        {"members missing: defaults", "{}", 2, 3, all},
        {"members mistyped: defaults", R"({"myBotsCount":"x","enemyBotsCount":1.5,"botCharactersIDEnableStates":[]})", 2, 3, all},
        {"counts out of range: clamped", R"({"myBotsCount":99,"enemyBotsCount":-4})", 2, 0, all},
        {"flags as text; other values dropped",
         R"({"botCharactersIDEnableStates":{"Bomber":"TRUE","Necro":1,"Rocat":"false","Sam":true}})", 2, 3, {"Bomber", "Sam"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreWorld tw;
        // These values differ from the defaults 2 and 3 with all enabled, so a row can tell "left
        // unchanged" from "reset to defaults".
        BotDevSettings::Apply(1, 7, AllExcept({"Sam"}));
        // An empty string stands for a key that was never written, not for an empty stored value.
        if (!c.stored.empty()) Quillory::PrefsStorage::Instance().SetString(BotDevSettings::kStoreKey, c.stored);
        BotDevSettings::Load();
        EXPECT_EQ(BotDevSettings::AlliedBotsCount(), c.allied);
        EXPECT_EQ(BotDevSettings::EnemyBotsCount(), c.enemy);
        EXPECT_EQ(BotDevSettings::EnabledCharacters(), c.enabled);
    }
}

TEST(BotDevSettings, SaveThenLoadGivesBackCountsAndFlagsInOrder) {
    StoreWorld tw;
    BotDevSettings::Apply(0, 10, AllExcept({"Rocat", "Zirir"}));
    BotDevSettings::Save();
    // Overwrites the saved values first; without this a Load that did nothing would pass.
    BotDevSettings::Apply(2, 3, BotDevSettings::InitialStates());
    BotDevSettings::Load();
    EXPECT_EQ(BotDevSettings::AlliedBotsCount(), 0);
    EXPECT_EQ(BotDevSettings::EnemyBotsCount(), 10);
    // Compares the whole list of pairs, so the order of the ids and the flags that are off must
    // survive the round trip too.
    EXPECT_EQ(BotDevSettings::CharacterEnableStates(), AllExcept({"Rocat", "Zirir"}));
}

// A settings panel wired by hand. The world is the first member, so it exists before the
// constructor creates objects in it; the pointers only refer to objects of that world.
struct Panel {
    StoreWorld tw;
    BotsSettingsUI* ui = nullptr;
    Gui::Label* allied = nullptr;
    Gui::Label* enemy = nullptr;
    Gui::Sprite* fire = nullptr;
    Gui::Label* fireLabel = nullptr;
    Engine::GameObject* container = nullptr;
    Panel() {
        auto* root = tw.world().CreateGameObject("BotsSettings");
        container = tw.world().CreateGameObject("Container", root->transform());
        allied = tw.world().CreateGameObject("Allied", container->transform())->AddComponent<Gui::Label>();
        enemy = tw.world().CreateGameObject("Enemy", container->transform())->AddComponent<Gui::Label>();
        fire = tw.world().CreateGameObject("Fire", container->transform())->AddComponent<Gui::Sprite>();
        fireLabel = tw.world().CreateGameObject("FireLabel", container->transform())->AddComponent<Gui::Label>();
        // The container starts hidden so that Show can be seen to open it.
        container->SetActive(false);
        ui = root->AddComponent<BotsSettingsUI>();
        ui->container = container;
        ui->botsInMyTeamCount = allied;
        ui->botsInEnemyTeamCount = enemy;
        ui->canFireButtonTexture = fire;
        ui->canFireButtonLabel = fireLabel;
    }
};

TEST(BotsSettingsUI, CountsStopAtTheirBoundsAndTakeEffectAndAreStoredOnlyOnClose) {
    Panel p;
    p.ui->Show();
    EXPECT_TRUE(p.container->activeSelf());
    // The presses run past each bound on purpose. The allied count stays at 2, and twelve presses
    // bring the enemy count to 10 from any start in range. Four decreases then take the allied
    // count from 2 to 0 and no further.
    for (int i = 0; i < 5; ++i) p.ui->IncreaseBotsInMyTeam();
    for (int i = 0; i < 12; ++i) p.ui->IncreaseBotsInEnemyTeam();
    EXPECT_EQ(p.allied->text(), "2");
    EXPECT_EQ(p.enemy->text(), "10");
    for (int i = 0; i < 4; ++i) p.ui->DecreaseBotsInMyTeam();
    EXPECT_EQ(p.allied->text(), "0");
    p.ui->ChangeEnableBotState("Sam", nullptr);
    // An id that is not among the characters must be ignored, not added; the final count of names
    // would show it.
    p.ui->ChangeEnableBotState("Nobody", nullptr);
    // Nothing is applied or stored before the close.
    EXPECT_EQ(BotDevSettings::AlliedBotsCount(), 2);
    EXPECT_FALSE(Quillory::PrefsStorage::Instance().HasString(BotDevSettings::kStoreKey));
    p.ui->Close();
    EXPECT_FALSE(p.container->activeSelf());
    EXPECT_EQ(BotDevSettings::AlliedBotsCount(), 0);
    EXPECT_EQ(BotDevSettings::EnemyBotsCount(), 10);
    // What the next run's panel reads back.
    BotDevSettings::Apply(2, 3, BotDevSettings::InitialStates());
    BotDevSettings::Load();
    EXPECT_EQ(BotDevSettings::EnemyBotsCount(), 10);
    const auto names = BotDevSettings::EnabledCharacters();
    EXPECT_EQ(std::find(names.begin(), names.end(), "Sam"), names.end());
    // Eight names can be listed; Sam was flipped off and "Nobody" added nothing, which leaves
    // seven.
    EXPECT_EQ(names.size(), 7u);
}

TEST(BotsSettingsUI, TheFireSwitchActsAtOnceAndIsNeverStored) {
    Panel p;
    p.ui->Show();
    EXPECT_EQ(p.fireLabel->text(), "YES");
    p.ui->EnableBotFire();
    // No Close has been called yet: unlike the counts, the switch writes straight to the settings.
    EXPECT_FALSE(BotDevSettings::BotsCanFire());
    EXPECT_EQ(p.fireLabel->text(), "NO");
    EXPECT_EQ(p.fire->color(), BotsSettingsUI::DisabledColour());
    EXPECT_FALSE(Quillory::PrefsStorage::Instance().HasString(BotDevSettings::kStoreKey));
}

TEST(BotCharacterIDEnablerButton, ShowsTheSettingsFlagAndFlipsOnlyThePanelsCopy) {
    Panel p;
    // Comes before Show so that the panel's copy starts from these flags; the Close below hands
    // back Bomber together with Toxic.
    BotDevSettings::Apply(2, 3, AllExcept({"Bomber"}));
    p.ui->Show();
    auto* go = p.tw.world().CreateGameObject("Toxic", p.container->transform());
    // The object stays inactive while the button's members are assigned, because the button paints
    // its sprite from the flag of its characterID when it is switched on.
    go->SetActive(false);
    auto* sprite = go->AddComponent<Gui::Sprite>();
    auto* button = go->AddComponent<Quillory::BotCharacterIDEnablerButton>();
    button->settigsUI = p.ui;
    button->characterID = "Toxic";
    button->textureToColor = sprite;
    go->SetActive(true);
    EXPECT_EQ(sprite->color(), BotsSettingsUI::DisabledColour());
    button->OnClick();
    EXPECT_EQ(sprite->color(), BotsSettingsUI::EnabledColour());
    // The sprite already shows the new state, but the settings still hold the old flags until the
    // panel closes.
    EXPECT_EQ(BotDevSettings::EnabledCharacters(), Names{"Bomber"});
    p.ui->Close();
    EXPECT_EQ(BotDevSettings::EnabledCharacters(), (Names{"Bomber", "Toxic"}));
}

}  // namespace
