/*
 * Checks how JSON text on disk becomes live objects: a test writes documents into a temporary
 * folder, loads them by name through a world's resources or scene manager, then inspects the built
 * tree and the captured log lines. Component types must be registered before a document that names
 * them is built, since the type name in the JSON selects the registered entry. Some tests build
 * several worlds side by side to see which tables and parses they share. The scene tests advance
 * the world by steps, because a requested load takes effect in later frames and not in the call
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DocumentCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SharedComponentTypes.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// The component most documents here name. Its plain fields take JSON values directly, while the
// two Ref members are given as path strings and filled by looking up an object in the built tree.
struct Probe : Behaviour {
    int speed = 0;
    std::string label;
    // Recorded inside Awake because the order can't be seen afterwards: it is true only if the
    // children were already attached when Awake ran.
    bool awokeWithChild = false;
    Ref<GameObject> panel;
    // Written in JSON as the path of an object, like panel, but it ends up pointing at the Probe
    // on that object.
    Ref<Probe> other;
    void Awake() override { awokeWithChild = transform()->childCount() > 0; }
};

// Gives each test a fresh folder and a fresh world that reads from it, with Probe already
// registered. GoogleTest builds a new fixture per test, so files, registrations and log lines
// don't carry over from one test to the next.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Names passed to the loaders are relative to this folder and carry no extension: "Thing"
        // is read from Thing.json, and scene "One" from scenes/One.json.
        tw_.world().resources().SetDataRoot(dir_.path());
        tw_.world().Registry().Register<Probe>("Probe").Field("speed", &Probe::speed).Field("label", &Probe::label)
            .Reference("panel", &Probe::panel).Reference("other", &Probe::other);
    }
    void Write(const std::string& rel, const std::string& text) { dir_.Write(rel, text); }
    // Declared before the world, so it is destroyed after it: the folder object outlives the world
    // that reads from it.
    Testing::TempDir dir_;
    Testing::TestWorld tw_;
};

}  // namespace

TEST_F(SceneFixture, TemplateBuildsTreeWithFieldsBeforeAwake) {
    Write("Thing.json", R"({"name":"Thing","position":[1,2,3],"components":[{"type":"Probe","speed":5,"label":"x"}],
        "children":[{"name":"Kid","active":false}]})");
    auto t = tw_.world().resources().LoadTemplate("Thing");
    ASSERT_TRUE(t);
    GameObject* go = tw_.world().resources().Instantiate(*t);
    ASSERT_TRUE(go);
    auto* p = go->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->speed, 5);
    EXPECT_EQ(p->label, "x");
    EXPECT_TRUE(p->awokeWithChild);
    EXPECT_EQ(go->transform()->position(), glm::vec3(1, 2, 3));
    // The child is found by name although it is inactive, so the flag from the document can be
    // read back.
    EXPECT_FALSE(go->transform()->Find("Kid")->gameObject()->activeSelf());
}

// Worlds of one host build from one table of types; a type a world registers itself comes first,
// and neither world's build changes the table or reaches the other world.
TEST(SharedComponentTypesTest, WorldsBuildFromTheHostsTableAndTheirOwnTypesComeFirst) {
    // Shares the field name "speed" with Probe, so the same node can fill either type and only the
    // component found on the object tells which entry was used.
    struct Other : Behaviour {
        int speed = 0;
    };
    auto shared = std::make_shared<ComponentRegistry>();
    shared->Register<Probe>("Probe").Field("speed", &Probe::speed);
    Testing::TempDir dir;
    dir.Write("Thing.json", R"({"name":"Thing","components":[{"type":"Probe","speed":5},{"type":"Missing"}]})");
    Testing::TestWorld a, b;
    for (auto* tw : {&a, &b}) {
        tw->world().resources().SetDataRoot(dir.path());
        tw->world().Get<SharedComponentTypes>().types = shared;
    }
    // Registered under the name the shared table already holds. World b then builds Other for
    // "Probe", while world a, which registered nothing itself, falls through to the shared entry
    // and builds Probe.
    b.world().Registry().Register<Other>("Probe").Field("speed", &Other::speed);
    GameObject* inA = a.world().resources().Instantiate(*a.world().resources().LoadTemplate("Thing"));
    GameObject* inB = b.world().resources().Instantiate(*b.world().resources().LoadTemplate("Thing"));
    ASSERT_TRUE(inA && inB);
    ASSERT_TRUE(inA->GetComponent<Probe>());
    EXPECT_EQ(inA->GetComponent<Probe>()->speed, 5);
    EXPECT_FALSE(inB->GetComponent<Probe>());
    ASSERT_TRUE(inB->GetComponent<Other>());
    EXPECT_EQ(inB->GetComponent<Other>()->speed, 5);
    EXPECT_EQ(inA->world(), &a.world());
    EXPECT_EQ(inB->world(), &b.world());
    // Building a node of an unknown type must not add an entry for it to the shared table.
    EXPECT_FALSE(shared->Find("Missing"));
    EXPECT_EQ(a.CountContaining(LogType::Error, "unknown component type 'Missing'"), 1);
}

// Worlds of one host share each parse of a document that loaded well: one tree whether read as a
// document or as a template, and in either order. A world on another data folder never sees it, and
// a missing or malformed document is still reported by every world that asks for it.
TEST(DocumentCacheTest, WorldsOfOneHostShareTheirParsesButNotTheirFailures) {
    Testing::TempDir dir, other;
    dir.Write("Thing.json", R"({"name":"Thing","components":[{"type":"Probe","speed":5}]})");
    dir.Write("Config.json", R"({"rate":3})");
    dir.Write("Broken.json", R"({"rate":)");
    dir.Write("Plain.json", R"([1,2])");
    other.Write("Thing.json", R"({"name":"Elsewhere"})");
    auto cache = std::make_shared<DocumentCache>();
    // Worlds a and b share the cache and the folder, c shares only the cache, and alone shares
    // only the folder. Each pair therefore isolates one condition for sharing a parse.
    Testing::TestWorld a, b, c, alone;
    for (auto* tw : {&a, &b, &c, &alone}) {
        tw->world().Registry().Register<Probe>("Probe").Field("speed", &Probe::speed);
        if (tw != &alone) tw->world().Get<SharedDocuments>().cache = cache;
        // Both folders hold a Thing.json, so a cache that went by the bare name would hand world c
        // the wrong document.
        tw->world().resources().SetDataRoot(tw == &c ? other.path() : dir.path());
    }
    auto& ra = a.world().resources();
    auto& rb = b.world().resources();
    auto& rc = c.world().resources();
    auto& rAlone = alone.world().resources();

    const auto thingA = ra.LoadTemplate("Thing");
    ASSERT_TRUE(thingA);
    // Compares the pointers, not the contents: both worlds must hold the very same template.
    EXPECT_EQ(rb.LoadTemplate("Thing"), thingA);
    // Reading the name as a plain document yields the address of the root inside the cached
    // template, so no second tree is made.
    EXPECT_EQ(rb.LoadJson("Thing").get(), &thingA->root);
    EXPECT_NE(rAlone.LoadTemplate("Thing"), thingA);
    const auto thingC = rc.LoadTemplate("Thing");
    ASSERT_TRUE(thingC);
    EXPECT_EQ(thingC->root.value("name", ""), "Elsewhere");
    GameObject* built = rb.Instantiate(*rb.LoadTemplate("Thing"));
    ASSERT_TRUE(built && built->GetComponent<Probe>());
    // The template is shared but the objects built from it are not: they belong to the world whose
    // resources built them.
    EXPECT_EQ(built->world(), &b.world());
    EXPECT_EQ(built->GetComponent<Probe>()->speed, 5);

    // Read as a document first, then as a template by another world: the same values.
    const auto config = rb.LoadJson("Config");
    ASSERT_TRUE(config);
    EXPECT_EQ(ra.LoadJson("Config"), config);
    const auto configTemplate = ra.LoadTemplate("Config");
    ASSERT_TRUE(configTemplate);
    EXPECT_EQ(configTemplate->root, *config);
    EXPECT_EQ(configTemplate->path, "Config");

    // Failures are each world's own, every time.
    for (auto* tw : {&a, &b}) {
        World::Scope scope(tw->world());
        EXPECT_FALSE(tw->world().resources().LoadJson("Broken"));
        EXPECT_FALSE(tw->world().resources().LoadJson("Missing"));
        EXPECT_FALSE(tw->world().resources().LoadTemplate("Plain"));
        // Asked for twice on purpose. Plain.json is valid JSON but an array, so it fails only as a
        // template, and the count of 2 below shows that each request reports it again.
        EXPECT_FALSE(tw->world().resources().LoadTemplate("Plain"));
        EXPECT_EQ(tw->CountContaining(LogType::Error, "'Broken': malformed JSON"), 1);
        EXPECT_EQ(tw->CountContaining(LogType::Error, "'Missing': not found"), 1);
        EXPECT_EQ(tw->CountContaining(LogType::Error, "'Plain': a template must be an object"), 2);
    }
    // The cache is looked up by the full file path with its extension, unlike the loaders, which
    // take the bare name.
    EXPECT_FALSE(cache->FindJson((dir.path() / "Broken.json").string()));
    EXPECT_FALSE(cache->FindTemplate((dir.path() / "Plain.json").string()));
}

TEST_F(SceneFixture, ReferencesResolveByPathAfterTheTreeIsBuilt) {
    // "A/B" is a path from the root through A to its child B, and "C" leads to the Probe on that
    // child. C's own "x" names nothing, which must cost a log line and not the whole build.
    Write("Refs.json", R"({"name":"R","components":[{"type":"Probe","panel":"A/B","other":"C"}],
        "children":[{"name":"A","children":[{"name":"B"}]},{"name":"C","components":[{"type":"Probe","speed":9,"panel":"x"}]}]})");
    GameObject* go = tw_.world().resources().Instantiate(*tw_.world().resources().LoadTemplate("Refs"));
    ASSERT_TRUE(go);
    auto* p = go->GetComponent<Probe>();
    ASSERT_TRUE(p->panel);
    EXPECT_EQ(p->panel->name(), "B");
    ASSERT_TRUE(p->other);
    EXPECT_EQ(p->other->speed, 9);
    EXPECT_TRUE(tw_.HasLineContaining("reference 'x' of C not found"));
}

// A node that names a template builds it in place: its own references resolve inside it, the outer
// template's reach into it, and the node's name, place and active flag win.
TEST_F(SceneFixture, ANestedTemplateBuildsInPlaceWithItsOwnReferences) {
    // The position 9,9,9 is there to be overridden: the outer node gives 1,0,0, and the test
    // expects that one on the slot.
    Write("Inner.json", R"({"name":"Inner","position":[9,9,9],"components":[{"type":"Probe","panel":"Part"}],
        "children":[{"name":"Part"}]})");
    Write("Outer.json", R"({"name":"O","components":[{"type":"Probe","other":"Slot"}],
        "children":[{"name":"Slot","template":"Inner","position":[1,0,0],"active":false},
                    {"name":"Gone","template":"NoSuchInner"}]})");
    GameObject* go = tw_.world().resources().Instantiate(*tw_.world().resources().LoadTemplate("Outer"));
    ASSERT_TRUE(go);
    auto* outer = go->GetComponent<Probe>();
    ASSERT_TRUE(outer->other) << "the outer template's reference reaches the nested root";
    GameObject* slot = outer->other->gameObject();
    EXPECT_EQ(slot->name(), "Slot");
    EXPECT_EQ(slot->transform()->localPosition(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(slot->activeSelf());
    ASSERT_TRUE(outer->other->panel);
    EXPECT_EQ(outer->other->panel->name(), "Part") << "resolved from the nested template's own root";
    EXPECT_TRUE(go->transform()->Find("Gone")) << "a missing nested template leaves an empty object";
    EXPECT_TRUE(tw_.HasLineContaining("nested template 'NoSuchInner' of 'Outer' is missing"));

    // A template that nests itself would never finish building, so the nesting limit has to end
    // it. The object built up to that point is still returned, with a log line.
    Write("Loop.json", R"({"name":"L","children":[{"name":"Again","template":"Loop"}]})");
    EXPECT_TRUE(tw_.world().resources().Instantiate(*tw_.world().resources().LoadTemplate("Loop")));
    EXPECT_TRUE(tw_.HasLineContaining("templates nested deeper than"));
}

TEST_F(SceneFixture, MissingOrMalformedAssetsLogAndReturnNull) {
    Write("Bad.json", "{not json");
    // An unknown component type is no load failure: the template loads, and the error comes when
    // it is instantiated, which still gives an object.
    Write("Unknown.json", R"({"name":"U","components":[{"type":"Nope"}]})");
    EXPECT_FALSE(tw_.world().resources().LoadTemplate("Missing"));
    EXPECT_FALSE(tw_.world().resources().LoadTemplate("Bad"));
    auto u = tw_.world().resources().LoadTemplate("Unknown");
    ASSERT_TRUE(u);
    EXPECT_TRUE(tw_.world().resources().Instantiate(*u));
    // One error each for the missing file, the malformed file and the unknown type. The count is
    // taken before the scene load below adds its own line.
    EXPECT_EQ(tw_.Lines(LogType::Error).size(), 3u);
    tw_.world().Scenes().LoadScene("NoSuchScene");
    EXPECT_TRUE(tw_.HasLineContaining("Scene 'NoSuchScene' couldn't be loaded"));
}

// Fields are set in the order their type lists them, whatever their place in the node; only those
// the node names, matched by the whole name (names of one length, and of lengths 64 apart, meet).
TEST_F(SceneFixture, TheNodesFieldsAreSetInTheTypesOrderByTheirWholeNames) {
    struct Order : Behaviour {
        std::vector<std::string> set;
    };
    // The lengths are chosen to collide: 64 matches the unregistered z name added below, and 65 is
    // 64 more than the one-letter names. Matching by length, or by length modulo 64, would set the
    // wrong field.
    const std::string x64(64, 'x'), y65(65, 'y');
    // Makes a setter that ignores the JSON value and notes its own name, so the vector shows which
    // setters ran and in what order.
    auto record = [](const std::string& name) {
        return [name](Order& o, const Json&) { o.set.push_back(name); };
    };
    tw_.world().Registry().Register<Order>("Order")
        .Setter("a", record("a"))
        .Setter(x64, record("x64"))
        .Setter(y65, record("y65"))
        .Setter("b", record("b"))
        .Setter("bad", [](Order& o, const Json& j) {
            // Noted before the conversion, which throws because the node gives the number 2. The
            // name thus appears in the list even though the field fails.
            o.set.push_back("bad");
            j.get<std::string>();
        });
    Json node = Json::parse(R"({"name":"O","components":[{"type":"Order","bad":2,"q":0,"enabled":false,"a":3}]})");
    auto& comp = node["components"][0];
    comp[y65] = 1;
    comp[x64] = 4;
    comp[std::string(64, 'z')] = 5;
    GameObject* go = tw_.world().resources().Instantiate(node, nullptr, "Doc");
    ASSERT_TRUE(go);
    const auto* o = go->GetComponent<Order>();
    ASSERT_TRUE(o);
    // "bad" comes first in the node's text but last here, following the registration order. "b" is
    // registered but not in the node, so it is absent, and "q" and the z name have no setter.
    EXPECT_EQ(o->set, (std::vector<std::string>{"a", "x64", "y65", "bad"}));
    EXPECT_FALSE(o->enabled());  // the node's own flag, not a field of the type
    EXPECT_TRUE(tw_.HasLineContaining("bad field 'bad' of Order in 'Doc'"));
    // Only the failed conversion counts as an error; the two names the type doesn't know add none.
    EXPECT_EQ(tw_.Lines(LogType::Error).size(), 1u);
}

// A document the reader refuses is refused whole: nothing of it stays in the world, and a tree far
// deeper than any real one is refused before its building runs out of stack.
TEST_F(SceneFixture, ARefusedTreeLeavesNothingBehindAndATooDeepOneIsRefused) {
    // Builds 20000 nested objects as text, each the only child of the one before, with "{}"
    // innermost. The closing loop must run as often as the opening one for the text to parse.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += R"({"children":[)";
    deep += "{}";
    for (int i = 0; i < 20000; ++i) deep += "]}";
    struct Case {
        const char* what;
        std::string text;
        // A part of the log line the case must produce, not the whole line.
        const char* logged;
    };
    const Case cases[] = {
        {"a child named by a number", R"({"name":"A","children":[{"name":"B"},{"name":5}]})", "cannot load 'Doc'"},
        {"a nested template with a bad override",
         R"({"name":"A","children":[{"template":"Inner","active":"yes"}]})", "cannot load 'Doc'"},
        {"a tree 20000 levels deep", deep, "object tree deeper than 256 levels"},
        // The library's own words for a member of the wrong kind reach the log.
        {"a component that is not an object", R"({"name":"A","components":[{"type":"Probe"},5]})",
         "cannot load 'Doc': [json.exception.type_error.306] cannot use value() with number"},
        {"a component type named by a number", R"({"name":"A","components":[{"type":7}]})",
         "cannot load 'Doc': [json.exception.type_error.302] type must be string, but is number"},
        {"a layer given as text", R"({"name":"A","layer":"x"})",
         "cannot load 'Doc': [json.exception.type_error.302] type must be number, but is string"},
        {"a tag given as a number", R"({"name":"A","tag":1})",
         "cannot load 'Doc': [json.exception.type_error.302] type must be string, but is number"},
        {"an active flag given as a number", R"({"children":[{"name":"B","active":0}]})",
         "cannot load 'Doc': [json.exception.type_error.302] type must be boolean, but is number"},
        {"an enabled flag given as a number", R"({"name":"A","components":[{"type":"Probe","enabled":1}]})",
         "cannot load 'Doc': [json.exception.type_error.302] type must be boolean, but is number"},
        {"a nested template renamed by a number", R"({"children":[{"template":"Inner","name":3}]})",
         "cannot load 'Doc': [json.exception.type_error.302] type must be string, but is number"},
    };
    Write("Inner.json", R"({"name":"I","components":[{"type":"Probe","speed":1}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case, since one world serves them all and what matters is that the
        // refused build adds no root.
        const size_t roots = tw_.world().RootObjects().size();
        const Json doc = Json::parse(c.text);
        EXPECT_EQ(tw_.world().resources().Instantiate(doc, nullptr, "Doc"), nullptr);
        EXPECT_EQ(tw_.world().RootObjects().size(), roots);
        EXPECT_TRUE(tw_.HasLineContaining(c.logged));
        // Inner and several of the cases name a Probe, so a half-built tree left in the world
        // would show up here.
        EXPECT_EQ(tw_.world().FindObjectOfType<Probe>(true), nullptr);
    }
    // A sound tree of the same shape still builds.
    EXPECT_TRUE(tw_.world().resources().Instantiate(Json::parse(R"({"name":"A","children":[{"name":"B"}]})"), nullptr, "Doc"));
}

TEST_F(SceneFixture, SingleLoadReplacesSceneButKeepsDontDestroyOnLoad) {
    Write("scenes/One.json", R"({"objects":[{"name":"Keep","components":[{"type":"Probe","speed":1}]},{"name":"Gone"}]})");
    Write("scenes/Two.json", R"({"objects":[{"name":"Fresh"}]})");
    auto& scenes = tw_.world().Scenes();
    std::vector<std::string> loaded;
    // The handler has to outlive this statement, as the event fires in a later step. It captures
    // the local vector by reference.
    scenes.sceneLoaded.Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name); }).Detach();
    scenes.LoadScene("One");
    // LoadScene only requests the load: nothing has been announced until the next step runs.
    EXPECT_TRUE(loaded.empty());
    tw_.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"One"}));
    EXPECT_EQ(scenes.GetActiveScene().name, "One");
    auto* keep = tw_.world().FindObjectOfType<Probe>();
    ASSERT_TRUE(keep);
    // The document gives speed 1, so finding 42 after the second load proves that this same
    // component survived.
    keep->speed = 42;
    tw_.world().DontDestroyOnLoad(keep->gameObject());
    // Held through a Ref because the object is destroyed by the next load: the Ref then tests
    // false, where a plain pointer would dangle.
    Ref<GameObject> gone(tw_.world().RootObjects()[1]);
    auto op = scenes.LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    tw_.Step();
    // The async load takes two steps here: the first brings progress to 0.9 with the scene not yet
    // active, and the second activates it and marks the operation done.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    tw_.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.GetActiveScene().name, "Two");
    EXPECT_FALSE(gone);
    ASSERT_TRUE(tw_.world().FindObjectOfType<Probe>());
    EXPECT_EQ(tw_.world().FindObjectOfType<Probe>()->speed, 42);
}

TEST_F(SceneFixture, AsyncActivationWaitsForPermission) {
    Write("scenes/Held.json", R"({"objects":[]})");
    auto op = tw_.world().Scenes().LoadSceneAsync("Held");
    // Set before any step runs, so the load can't activate first. Progress then stays at 0.9
    // however many steps pass.
    op->allowSceneActivation = false;
    tw_.Step(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    // A single step is enough once activation is allowed, since the loading itself was already
    // finished.
    tw_.Step();
    EXPECT_TRUE(op->isDone());
}
