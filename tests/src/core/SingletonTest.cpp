/*
 * Exercises two kinds of singleton: a component that survives scene loads and removes later copies
 * of itself, and a plain object that Init creates. The component tests follow Instance() while a
 * duplicate appears, a scene is loaded twice and the kept object is destroyed. The plain tests
 * show that Init replaces the object and that two worlds hold separate ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "core/singletons/LazySingleton.h"
#include "core/singletons/Singleton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace Quillory::Testing {
// The expected log text contains this type's full name with dots, so moving or renaming it changes
// that message. setups counts runs of the set-up hook, and state marks an instance so that it can
// be recognised after a reload.
struct Manager : Core::DontDestroySingletonBehavior<Manager> {
    int setups = 0;
    int state = 0;
    void SingletonAwake() override { ++setups; }
};
}  // namespace Quillory::Testing

using Quillory::Testing::Manager;

TEST(DontDestroySingleton, DuplicateIsReportedSkippedAndRemoved) {
    ::Testing::TestWorld tw;
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* first = Engine::GameObject::Create("First")->AddComponent<Manager>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Manager>();
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::GameObject> secondObj(second->gameObject());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->setups, 1);
    EXPECT_EQ(second->setups, 0);  // the duplicate never runs its own set-up
    EXPECT_TRUE(tw.HasLine("Quillory.Testing.Manager already have instance! GameObject will be destroyed"));
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(secondObj);  // removed at the end of the frame
    tw.Step();
    EXPECT_FALSE(secondObj);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST(DontDestroySingleton, RootIsRenamedKeptAcrossLoadsAndReplacedWhenDestroyed) {
    ::Testing::TestWorld tw;
    ::Testing::TempDir dir;
    // The component sits on a child, so the test can tell the root, which is renamed, from the
    // component's own object, which is removed if it is a duplicate.
    dir.Write("scenes/WithManager.json",
              R"({"objects":[{"name":"Managers","children":[{"name":"M","components":[{"type":"Manager"}]}]}]})");
    tw.world().resources().SetDataRoot(dir.path());
    tw.world().Registry().Register<Manager>("Manager");

    tw.world().Scenes().LoadSceneImmediate("WithManager");
    Manager* m = Manager::Instance();
    ASSERT_TRUE(m);
    m->state = 7;
    EXPECT_EQ(m->transform()->root()->gameObject()->name(), "Managers(DontDestroy)");
    // Loading the scene again brings a second copy, which is the duplicate.
    tw.world().Scenes().LoadSceneImmediate("WithManager");
    // The duplicate is only removed at the end of a frame, so the scene's objects are checked
    // after a step.
    tw.Step();
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_EQ(m->state, 7);
    // Only the duplicate's own object goes; its parent stays in the new scene.
    ASSERT_EQ(tw.world().RootObjects().size(), 2u);
    // The two roots are the kept one and the one from the second load. The latter still has its
    // plain name, as a duplicate does not rename its root, and it has lost its child "M".
    EXPECT_EQ(tw.world().RootObjects()[1]->name(), "Managers");
    EXPECT_EQ(tw.world().RootObjects()[1]->transform()->childCount(), 0);

    // Destroying the kept root takes the component with it and empties Instance(), so the next
    // component made can take the place without being treated as a duplicate.
    tw.world().DestroyImmediate(m->transform()->root()->gameObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* fresh = Engine::GameObject::Create("Fresh")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), fresh);
}

namespace {
struct Config : Core::IInitializable {
    int inits = 0;
    void InitializeInternal() override { ++inits; }
};
}  // namespace

TEST(PlainSingleton, InitCreatesAndInitialisesEachTime) {
    ::Testing::TestWorld tw;
    EXPECT_EQ(Core::Singleton<Config>::Instance(), nullptr);
    Core::Singleton<Config>::Init();
    Config* a = Core::Singleton<Config>::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->inits, 1);
    Core::Singleton<Config>::Init();
    Config* b = Core::Singleton<Config>::Instance();
    // The second Init made a new object with its own count of 1, rather than initialising the
    // first again.
    EXPECT_NE(a, b);
    EXPECT_EQ(b->inits, 1);
    EXPECT_EQ(&Quillory::LazySingleton::Instance(), &Quillory::LazySingleton::Instance());
}

TEST(PlainSingleton, WorldsDoNotShareInstances) {
    Engine::World w1, w2;
    Config* one;
    {
        // The scope makes w1 the current world only until the closing brace. w1 itself lives on,
        // so the empty Instance() below comes from the change of world and not from w1's
        // destruction.
        Engine::World::Scope s(w1);
        Core::Singleton<Config>::Init();
        one = Core::Singleton<Config>::Instance();
    }
    Engine::World::Scope s(w2);
    EXPECT_EQ(Core::Singleton<Config>::Instance(), nullptr);
    Core::Singleton<Config>::Init();
    EXPECT_NE(Core::Singleton<Config>::Instance(), one);
}
