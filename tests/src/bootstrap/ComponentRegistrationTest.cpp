/*
 * Checks that the game's component classes and the world's registry agree in both directions.
 * ComponentScan finds the component classes from the header text, and the test keeps those
 * declared under src/. Each of them must then be registered under its own class name and create an
 * instance of exactly that class, unless it is a class template or stands in one of the three
 * exception lists. The listed names must in turn still be found by the scan and be absent from the
 * registry, so a stale entry fails as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ComponentScan.h"
#include "bootstrap/Bootstrap.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

namespace {

// Component classes of the game code that templates never name, each with the reason.
const std::map<std::string, std::string> kCodeOnly = {
    {"BackSystem", "added by its Init at start-up"},
    {"BaseActiveSceneTrap", "a base: templates name the button-switched traps"},
    {"BaseAutoSceneTrap", "a base: templates name the automatic spikes and saw"},
    {"BaseObjectMover", "a base: templates name the trajectory mover"},
    {"BaseSceneTrap", "a base of every scene trap"},
    {"BaseGesture", "a base: templates name the drag, pinch, rotate and tap gestures"},
    {"BasePlayerEffect", "a base: templates name the player effects built on it"},
    {"BaseShootWeapon", "a base of the shooting weapons"},
    {"BaseWeapon", "a base of the weapons"},
    {"BaseZoneDamageWeapon", "a base of the zone-damage weapons"},
    {"BulletComponentDamageMultiplier", "a base: templates name the scale multiplier"},
    {"CatsChoiceGrid", "a base: templates name the cats gallery's grid"},
    {"DebugButtonBase", "a base: templates name the debug window's button, toggle and list entries"},
    {"IndicationStepAbstract", "a base of the indication steps"},
    {"LifetimeEventsRaiser", "added by the code on first use"},
    {"LobbyChestView", "a base of the small and big lobby chest views"},
    {"LocalPlayerEntity", "a base: templates name the bot's and the player's own local entities"},
    {"LogWindow", "added to its \"Console\" object by LogWindow::Instance"},
    {"PlayerMovementSynch", "a base of the movement synchronisers"},
    {"PlayerNetworkEntity", "added by the player configurator"},
    {"PlayerPresentation", "added by PlayerPresentation::Attach once the character view is there"},
    {"ProgressIndication", "a base of the progress indications"},
    {"ProgressViewBase", "a base of the progress views"},
    {"SquadLobbyVisualController", "a base: templates name the squad stage's member list"},
    {"SquadMemberLobbyElement", "a base: templates name the squad stage's member previews"},
    {"StateView", "a base: templates name the clans window's views"},
    {"UIDraggableElement", "a base of the control layout editor's elements"},
    {"UIStyleComponent", "a base of the style components"},
    {"ViewIDSetUpBehaviour", "a base of the scene objects whose view id the room plugin learns"},
    {"WeaponComponentRangeTargets", "a base of the weapons' range-target finders"},
    {"WebSocketManager", "added by the code on first use"},
};

// The scan merges classes of the same short name into one entry, so one header under src/ is
// enough. A class declared only in platform headers gives false and takes no part in the checks.
bool InGameCode(const ComponentScan::Class& c) {
    for (const auto& f : c.files) {
        // A search backwards from position 0 can match at the start only: "src/ui/A.h" passes,
        // "platform/src/A.h" does not.
        if (f.rfind("src/", 0) == 0) return true;
    }
    return false;
}

TEST(ComponentRegistrationTest, EveryConcreteComponentOfTheGameCodeIsRegisteredUnderItsOwnName) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), ComponentScan::Root() / "assets");
    Engine::World::Scope s(tw.world());
    const Engine::ComponentRegistry& registry = tw.world().Registry();
    // The platform's headers are read for the bases only: a widget or a drag item is a component too.
    const ComponentScan::Classes classes = ComponentScan::Scan({"platform", "src"});
    std::set<std::string> found;
    for (const auto& name : ComponentScan::ComponentClasses(classes)) {
        if (InGameCode(classes.at(name))) found.insert(name);
    }
    // The scan itself must see the game code (a broken pattern would pass every check below).
    ASSERT_GT(found.size(), 400u);
    // EXPECT keeps the loop going, so one run reports each stale or wrongly registered base
    // instead of stopping at the first.
    for (const auto& base : ComponentScan::KitAbstractBases()) {
        EXPECT_TRUE(found.count(base)) << base << " is no longer a component";
        EXPECT_EQ(registry.Find(base), nullptr) << base << " is an abstract base";
    }
    // The loop takes the addresses of the two maps to avoid copying them. Both have static
    // storage, so the pointers stay valid.
    for (const auto* list : {&kCodeOnly, &ComponentScan::KitCodeOnly()}) {
        for (const auto& [name, reason] : *list) {
            EXPECT_TRUE(found.count(name)) << name << " is no longer a component of the game code";
            EXPECT_EQ(registry.Find(name), nullptr) << name << " is registered, so templates may name it";
        }
    }
    int registered = 0;
    for (const auto& name : found) {
        // A class template is named only through the classes made from it.
        if (classes.at(name).isTemplate) continue;
        if (ComponentScan::KitAbstractBases().count(name) || kCodeOnly.count(name) ||
            ComponentScan::KitCodeOnly().count(name))
            continue;
        const auto* entry = registry.Find(name);
        // A missing class is recorded as a failure and skipped, so one run names each unregistered
        // class together with a header that declares it.
        if (!entry) {
            ADD_FAILURE() << name << " (" << *classes.at(name).files.begin() << ") is not registered";
            continue;
        }
        auto c = entry->create();
        ASSERT_NE(c, nullptr) << name;
        // The name is taken from the created object's dynamic type. An entry whose factory makes a
        // subclass or a neighbouring class is therefore caught even though the lookup succeeded.
        EXPECT_EQ(ComponentScan::ShortTypeName(*c), name) << "the name creates another class";
        ++registered;
    }
    // Guards the loop itself: if the exceptions came to swallow nearly everything, the checks
    // above would pass without creating enough components to mean anything.
    EXPECT_GT(registered, 350);
}

}  // namespace
