/*
 * Checks that the registered match components are really placed by something the program plays, or
 * are listed with a reason. The test collects the string literals and AddComponent calls of the
 * source tree, then walks outwards from the scene index, the embedded configuration and those
 * literals, loading each document that a string names and building its object trees. The component
 * types found in the trees are credited to their registered bases too. What remains is compared
 * with the list in both directions, and the world's log is searched for complaints about ability
 * and combat documents raised on the way.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ComponentScan.h"
#include "bootstrap/Bootstrap.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

namespace {

// The match's subsystems, whose registered components the check follows.
const std::vector<std::string> kMatchFolders = {"src/match", "src/matchbase", "src/modes", "src/bots",
                                                "src/mobs",  "src/abilities", "src/visuals", "src/combat"};

// Scenes of the index that nothing the program plays loads.
const std::set<std::string> kUnplayedScenes = {"MobsTest"};

// The reason every code-added class of the list below starts with.
constexpr const char* kAddedByCode = "added by code (";

// Registered match components that no content the program plays places, each with the reason: those
// code adds first (the check confirms the code's AddComponent), then the rest. A class that content
// comes to place must leave the list, and a new class that nothing places must join it.
const std::map<std::string, std::string> kPlacedNowhere = {
    {"AmmoController", "added by code (PlayerConfigurator): the set-up gives one to the owner's player and to each bot, beside their local player entity"},
    {"AutopilotJoystickInput", "added by code (AutopilotJoystickInput): not a class of the game's screens but the headless roads' thumb, made in place of the stick when a road plays itself"},
    {"BaseBotAIController", "added by code (BotsModule): the bot's set-up adds the controller class its mode calls for; this base for any mode without a subclass, and every mode that has bots here has one"},
    {"BattleRoyaleBotAIController", "added by code (BotsModule): the bot's set-up adds the controller class its mode calls for; battle royale and its training"},
    {"BattleRoyalePluginGameModeController", "added by code (OfflinePluginHost): the match-scene controller adds it to its own object for an offline battle royale or training match only"},
    {"BotLocalPlayerEntity", "added by code (BotsModule): the bot's set-up adds it, linked with the bot's controller and entity"},
    {"CameraSync", "added by code (ShadowsManager): the shadows manager builds its shadow camera at run time with this follower of the game camera"},
    {"CombatFixedPointGetter", "added by code (CombatMoverExecution): ours, the point a mover execution received, held by value on the mover's object"},
    {"FakeTarget", "added by code (FakeTarget): one shared instance, made on first use when the developer fire button has no target"},
    {"GemsGrabBotAIController", "added by code (BotsModule): the bot's set-up adds the controller class its mode calls for; gems grab, whose matches here have players only"},
    {"JoystickInput", "added by code (JoystickInput): ours, the adapter that owns the match's stick (a plain object here), made when the match first asks for the stick"},
    {"MessageReciever", "added by code (ShadowsManager): the shadows manager builds its shadow camera at run time with this receiver of \"DisablePlayerCamera\""},
    {"MobAnimationEventsReceiver", "added by code (MobAnimatorController): the mob's animator controller adds it to the animator's object when it is set up"},
    {"MyLocalPlayerEntity", "added by code (PlayerConfigurator): the set-up adds it for the local human player only"},
    {"NavMeshAgentController", "added by code (BaseBotAIController): the bot controller's Init adds it to the bot's object"},
    {"PlayerAnimationEventsReceiver", "added by code (PlayerConfigurator): the set-up adds it to the object that carries the character's animation state machine"},
    {"PlayerAttackCycle", "added by code (PlayerConfigurator): the attack moments of a character whose view has no animation controller, which every shipped character has"},
    {"PlayerController", "added by code (PlayerConfigurator): the set-up adds it on the owning client of a human player only"},
    {"PlayerTargetFindController", "added by code (PlayerConfigurator): the set-up adds it for the local human player, given to its local player entity"},
    {"TutorialBotAIController", "added by code (BotsModule): the bot's set-up adds the controller class its mode calls for; the first-steps tutorial"},
    {"CameraReplaceShader", "no Part names the camera that takes a replacement shader for good (the preview bloom sets and clears its own)"},
    {"MessageSender", "no Part names the event that switches the shadow camera, the one receiver the game makes"},
    {"ZTMB_Splitter", "a level author's tool run on request: nothing in the game loop calls it"},
    {"CombatCameraSetSizeExecution", "its body zooms the one player camera whatever unit runs it (a bot's kit would zoom the player's view), and it saves the size it finds at each run, so any trigger that repeats (the local player's shot or bullet-hit hooks, the kits' only local-only triggers) saves a zoomed size and its reset leaves the view zoomed"},
    {"CombatDamageHandlerDealerGetter", "answers the dealer of a handled hit, whose one taker (a damage's dealer) would credit the handler's own hits to its attacker; no block turns a dealer into a damageable"},
    {"CombatEntityParentGetter", "gives the entity that flung a nested entity; the played nested entities (a mine's shrapnel, the heavy mine's burst, the hunter's mark) take their place and target from the activation that flings them, and none of their blocks acts on the entity that flung them"},
    {"CombatFollowTargetMover", "its moves are a not-implemented error by design: any content that started it would log that error"},
    {"CombatSuicideExecution", "its body kills the local player's own character; no played mode or ability ends a player by its own hand"},
    {"CombatTransformPointInWorldGetter", "a fixed point of one map's world: kit content ships in the characters' abilities and the mobs, which play on every map, and no shipped map carries a combat unit of its own (its doors, traps and turrets are the modes' furniture, not kit content)"},
    {"CombatUnitSynchDrawLine", "a stream synch sits on an entity, and the played ray-cast beam (the drain beam's Beam) is no entity: it draws on every client toward the target that client sees; its received values would not reach it either (its Apply is empty, it reads through Receive)"},
    {"CombatWeapon", "fires nothing and runs none of its executions; nothing in the game attacks through one, so no content can make it act"},
    {"BaseGameModeCondition", "the base of the mode conditions (TimerGMCondition, LogicGMCondition): their Part says that no game mode activates them and leaves their use open, so no mode of the game begins one"},
    {"BasePluginGameModeController", "the base of the offline plugin rules: its one subclass, BattleRoyalePluginGameModeController, is added by the match-scene controller at run time (OfflinePluginHost)"},
    {"GameModeConditionsController", "a flag and two condition references with no behaviour: its Part leaves their use open and no mode reads them"},
    {"LogicGMCondition", "a composite mode condition that follows its children only after Begin: its Part says that no game mode begins it and leaves its use open"},
    {"WeaponComponentColliderRangeTargets", "a range weapon's target gatherer, read only by a RangeDamageWeapon: the one shipped range weapon (the Rocat's) gathers by box cast, and the melee mob bites through its kit's radius getter"},
    {"PlayerTableItem", "one row of an in-match player table, and no Part gives a match interface that table: the row's Part (the player match statistics) describes the row alone, and no match screen names a table of rows or fills one"},
    {"TimerGMCondition", "a mode condition that counts down only once activated: its Part says that no game mode activates it and leaves its use open, and nothing of the game calls Activate"},
};

// Reads the whole file in binary mode, so the bytes arrive unchanged. A file that can't be opened
// gives an empty string, which adds no literals and no AddComponent calls.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The string literals of the game code: the template paths it names, whole or as a folder prefix.
std::set<std::string> CodeLiterals(std::map<std::string, std::set<std::string>>& addedByCode) {
    // One pass over the sources gives two results: the literals are returned, and the caller's map
    // is filled with each class named in an AddComponent call and the files that call it. The
    // caller's map is added to, not cleared.
    std::set<std::string> out;
    // Takes the text between two quotes on one line and steps over escaped characters, so an
    // escaped quote doesn't end the literal. The escapes are kept as written, not decoded.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    // Namespaces are skipped so that the captured name has the short form the scan uses:
    // AddComponent<Engine::Foo> gives "Foo". A call whose type is a template parameter is recorded
    // under the parameter's name, which matters only if a class is called the same.
    static const std::regex added(R"(AddComponent<\s*(?:[\w]+::)*(\w+)\s*>)");
    const auto src = ComponentScan::Root() / "src";
    // This walks the source tree itself, .cpp files included, since literals and AddComponent
    // calls also stand there; the scan's snapshot is used for headers alone.
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = ReadFile(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
        const std::string rel = std::filesystem::relative(e.path(), ComponentScan::Root()).string();
        for (std::sregex_iterator it(text.begin(), text.end(), added), end; it != end; ++it) addedByCode[(*it)[1]].insert(rel);
    }
    return out;
}

// Every string of a document, with the documents held in its strings (the embedded configuration
// keeps each configuration as a JSON text).
void Strings(const Engine::Json& j, std::vector<std::string>& out, int depth = 0) {
    // Bounds the recursion across both nesting and embedded documents, because a string that holds
    // a document starts one level deeper like any child. Values below level 64 are ignored.
    if (depth > 64) return;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        out.push_back(s);
        // Parsing is tried only for text that starts like an object or an array. Exceptions are
        // switched off, so a string such as "{0} coins" gives a discarded value and stays a plain
        // string.
        if (!s.empty() && (s.front() == '{' || s.front() == '[')) {
            const auto inner = Engine::Json::parse(s, nullptr, false);
            if (!inner.is_discarded()) Strings(inner, out, depth + 1);
        }
    } else if (j.is_object()) {
        // Only the values are followed. A path used as an object's key is not collected.
        for (const auto& [k, v] : j.items()) Strings(v, out, depth + 1);
    } else if (j.is_array()) {
        for (const auto& v : j) Strings(v, out, depth + 1);
    }
}

// Tells an object tree from plain data such as a configuration. One of the three keys is enough,
// so a node that merely refers to a template counts as a tree; data documents are still searched
// for names but not built.
bool IsTree(const Engine::Json& j) {
    return j.is_object() && (j.contains("components") || j.contains("children") || j.contains("template"));
}

// Walks the built tree depth first and records each component under its most derived class, with
// the document as the place. Bases get no credit here; the test adds that later. A null object, as
// from a build that gave nothing, adds nothing.
void Collect(Engine::GameObject* go, std::map<std::string, std::set<std::string>>& placed, const std::string& where) {
    if (!go) return;
    for (const auto& c : go->components()) placed[ComponentScan::ShortTypeName(*c)].insert(where);
    for (Engine::Transform* child : go->transform()->children()) Collect(child->gameObject(), placed, where);
}

// Loads what the program plays through the real readers: the scenes of the scene index, then every
// document a string of the code or of a loaded document names (as a whole path, or under a folder
// prefix the code names), building each object tree. Returns the components each tree placed.
std::map<std::string, std::set<std::string>> PlacedByContent(Engine::World& world, const std::set<std::string>& literals,
                                                             std::set<std::string>& loaded) {
    auto& res = world.resources();
    std::set<std::string> prefixes;
    for (const auto& l : literals) {
        // A literal that ends in '/' is taken as a folder the code joins with a name at run time.
        // The lone "/" is left out, and so is text with a space, which is prose rather than a
        // path.
        if (l.size() > 1 && l.back() == '/' && l.find(' ') == std::string::npos) prefixes.insert(l);
    }
    std::deque<std::string> todo;
    // Holds each path ever tried, including those that don't exist. That keeps the existence
    // question to one per path, and it ends the walk when documents refer to each other in a
    // circle, since a path is queued once at most.
    std::set<std::string> seen;
    auto offer = [&](const std::string& s) {
        // Most strings are not paths, so the cheap tests come before any lookup. They also drop
        // the embedded JSON texts themselves, whose braces and quotes rule them out, while the
        // strings inside those texts are offered separately.
        if (s.empty() || s.size() > 200 || s.find_first_of(" \n{}\"") != std::string::npos) return;
        auto tryPath = [&](const std::string& p) {
            if (seen.insert(p).second && res.Exists(p)) todo.push_back(p);
        };
        tryPath(s);
        // A bare name may be the tail of a path the code builds, so it is tried under each prefix
        // as well. With the prefix "Combat/", "Dash" is tried as "Dash" and "Combat/Dash", while
        // "Mobs/Dash" is tried as it stands. A single slash at the end still counts as bare.
        if (s.find('/') == std::string::npos || s.find('/') == s.size() - 1) {
            for (const auto& pre : prefixes) tryPath(pre + s);
        }
    };
    const auto index = res.LoadJson("scenes/index");
    // Without an index no scene is queued here. The test notices, because it insists that the
    // tutorial battle was among the documents read.
    if (index) {
        for (const auto& name : index->value("scenes", Engine::Json::array())) {
            if (name.is_string() && !kUnplayedScenes.count(name.get<std::string>())) offer("scenes/" + name.get<std::string>());
        }
    }
    // The configuration is a starting point of its own, as its name is put together from the
    // platform's name and so does not stand whole in a literal.
    offer("config/EmbeddedConfig." + Quillory::ConfigSystem::PlatformName());
    for (const auto& l : literals) {
        // A literal such as "scenes/MobsTest" would otherwise queue a scene that kUnplayedScenes
        // leaves out, and its components would wrongly count as placed.
        if (l.rfind("scenes/", 0) == 0) continue;  // scenes come from the index
        offer(l);
    }
    std::map<std::string, std::set<std::string>> placed;
    while (!todo.empty()) {
        // The path is copied before the pop, because a reference to the front element would dangle
        // once that element is removed.
        const std::string path = todo.front();
        todo.pop_front();
        const auto doc = res.LoadJson(path);
        // A path can exist without loading as a JSON document. It is then left out of the loaded
        // set, so the count in the summary covers only documents that were really read.
        if (!doc) continue;
        loaded.insert(path);
        std::vector<std::string> strings;
        Strings(*doc, strings);
        // Offering only extends the queue, so the documents found here are read in later rounds,
        // breadth first. A template used by this document is also built from its own file and is
        // then recorded under its own path.
        for (const auto& s : strings) offer(s);
        // The skins data names each skin's model by its folder and model name, as the views join them.
        if (doc->is_object() && doc->contains("skins") && (*doc)["skins"].is_array()) {
            // No single string holds such a path, so the three pieces have to be joined before
            // they are offered. A skin of type 1 with skinName "Fox" and modelName "FoxA", in data
            // without a mainPath, gives "AltSkinsModels/Fox/FoxA". Other types are passed over.
            for (const auto& skin : (*doc)["skins"]) {
                if (skin.is_object() && skin.value("type", 0) == 1)
                    offer(doc->value("mainPath", std::string("AltSkinsModels")) + "/" + skin.value("skinName", std::string()) + "/" +
                          skin.value("modelName", std::string()));
            }
        }
        // A scene keeps a list of root objects under "objects", each of which is built separately,
        // while any other tree document is itself the one root. A scene without that key gives an
        // empty array and places nothing.
        if (path.rfind("scenes/", 0) == 0) {
            for (const auto& node : doc->value("objects", Engine::Json::array())) {
                Collect(res.BuildUnwoken(node, nullptr, path), placed, path);
                if (node.contains("template") && node["template"].is_string()) offer(node["template"].get<std::string>());
            }
        } else if (IsTree(*doc)) {
            Collect(res.BuildUnwoken(*doc, nullptr, path), placed, path);
        }
    }
    return placed;
}

// Every component class the match's subsystems register is placed by some content the program
// plays (a scene of the index, or a template the code or that content names), or is listed with
// the reason nothing places it.
TEST(ContentPlacement, EveryRegisteredMatchComponentIsPlacedByPlayedContentOrListed) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), ComponentScan::Root() / "assets");
    Engine::World::Scope s(tw.world());
    const Engine::ComponentRegistry& registry = tw.world().Registry();
    // Only the match folders are scanned, so a class counts as a component here if its chain of
    // bases reaches Behaviour or Component without leaving them.
    const ComponentScan::Classes classes = ComponentScan::Scan(kMatchFolders);
    std::set<std::string> registered;
    for (const auto& name : ComponentScan::ComponentClasses(classes)) {
        // A component class without a registry entry can't be named by a template, so the question
        // of placement doesn't arise and it is dropped.
        if (registry.Find(name)) registered.insert(name);
    }
    ASSERT_GT(registered.size(), 300u) << "the scan must see the match's components";

    std::map<std::string, std::set<std::string>> addedByCode;
    const std::set<std::string> literals = CodeLiterals(addedByCode);
    std::set<std::string> loaded;
    // Empties the log after the world's set-up, so that the complaints examined below come from
    // reading and building the content. It has to stand before PlacedByContent.
    tw.ClearLogs();
    auto placed = PlacedByContent(tw.world(), literals, loaded);
    // A placed component is also an instance of each of its bases: a base runs wherever content
    // places one of its subclasses.
    size_t throughSubclass = 0;
    // Repeats until a pass adds nothing, because the map runs in name order and not from subclass
    // to base. With C deriving from B and B from A, and only C placed, the first pass credits B,
    // the second A, and the third finds nothing new.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, k] : classes) {
            if (!placed.count(name)) continue;
            for (const auto& base : k.bases) {
                // Credit goes to registered bases only, and it travels further up only through a
                // base that is itself placed. A base that already has a place is skipped, which
                // also keeps throughSubclass from counting it twice.
                if (!registered.count(base) || placed.count(base)) continue;
                placed[base].insert("a subclass, " + name);
                ++throughSubclass;
                grew = true;
            }
        }
    }
    // The readers took the abilities' and the kit's documents without a complaint (a wrong
    // reference or combat id is a warning naming its document).
    for (const auto& e : tw.logs()) {
        const bool complaint = e.type == Engine::LogType::Error || e.type == Engine::LogType::Warning;
        // Of the errors and warnings, only those that quote an ability or combat document, or
        // speak of a combat id, fail the test. Other messages from the build are let through.
        const bool kit = e.message.find("'Abilities/") != std::string::npos || e.message.find("'Combat/") != std::string::npos ||
                         e.message.find("combat id") != std::string::npos;
        EXPECT_FALSE(complaint && kit) << e.message;
    }
    // Stops here if the walk did not reach the scenes. Going on would report a long list of
    // components as unplaced and hide the real cause.
    ASSERT_TRUE(loaded.count("scenes/Tutorial_battle")) << "the played scenes must be read";

    std::vector<std::string> nowhere;
    size_t byContent = 0;
    size_t byCode = 0;
    // Sorts each registered class into placed or nowhere. A placed class must not be on the list
    // and a class placed nowhere must be, so the list has to match the content exactly.
    for (const auto& name : registered) {
        if (placed.count(name)) {
            ++byContent;
            EXPECT_FALSE(kPlacedNowhere.count(name)) << name << " is placed by " << *placed.at(name).begin()
                                                     << ": take it off the list";
            continue;
        }
        nowhere.push_back(name);
        // The opening words of a reason decide whether it is checked: with the added-by-code
        // prefix, an AddComponent call for the class must exist somewhere under src/. The place
        // named in the brackets is for the reader and is not compared.
        if (auto it = kPlacedNowhere.find(name); it != kPlacedNowhere.end() && it->second.rfind(kAddedByCode, 0) == 0) {
            ++byCode;
            EXPECT_TRUE(addedByCode.count(name)) << name << " is listed as added by code, but no code adds it";
        }
        EXPECT_TRUE(kPlacedNowhere.count(name))
            << name << " (" << *classes.at(name).files.begin() << ") is registered for templates, but no content the program plays places it"
            << (addedByCode.count(name) ? " (code adds it in " + *addedByCode.at(name).begin() + ")" : std::string());
    }
    // The loop above starts from the registered classes and so can't see a list entry whose class
    // was renamed, dropped or unregistered. This one goes the other way and catches it.
    for (const auto& [name, reason] : kPlacedNowhere) {
        EXPECT_TRUE(registered.count(name)) << name << " is no longer a registered match component";
        EXPECT_FALSE(reason.empty()) << name;
    }
    // Classes added by code are also in nowhere, so they are subtracted to keep the groups apart.
    // With 320 registered, 280 placed and 15 added by code, nowhere holds 40 and the last figure
    // is 25. The bases credited through a subclass are part of the 280.
    std::cout << "[content] " << registered.size() << " registered match components: " << byContent
              << " placed by played content (" << loaded.size() << " documents read; " << throughSubclass
              << " of them as the base of a placed subclass), " << byCode
              << " added by code only, " << nowhere.size() - byCode << " placed nowhere\n";
}

}  // namespace
