/*
 * Exercises the object pools inside a simulated world fed from a temporary data directory. The
 * PoolTest fixture writes templates and record lists, points the world's resources at them and
 * registers the component types; MakeManager then builds a manager, and tests prepare, take and
 * return instances directly or through dealers. Frames pass when a test calls tw.Step, so
 * start-up, preparation passes and delayed returns happen at chosen points. RuntimePoolTest reuses
 * the same files for RuntimePool, which needs no manager. A plain test at the end covers
 * ToPooledList and the list pool behind it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/pools/PoolAutoReturn.h"
#include "core/pools/PoolItemDealer.h"
#include "core/pools/PoolItemUIDealer.h"
#include "core/pools/CorePoolsModule.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolManagerRecords.h"
#include "core/pools/RuntimePool.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Core;
using Engine::GameObject;
using Engine::Json;

namespace {

// What pooled templates carry in these tests.
struct Probe : Engine::Behaviour {
    // Bullet.json sets 7 and the other templates leave 0, so reading 7 proves that an instance
    // came with its template's data.
    int32_t value = 0;
};
// A pooled template that holds a dealer of another record, as effects inside bullets do.
struct DealerHolder : Engine::Behaviour {
    // Filled from the template's JSON, so each copy of the template owns a dealer that asks for
    // its own instances.
    PoolItemDealer dealer;
};

// The directories come first because an ofstream does not create them. The stream is a temporary,
// so the file is flushed and closed when the statement ends and can be read by the next one.
void Write(const std::filesystem::path& file, const Json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << j.dump(2);
}

// An empty argument still yields a "records" array, so a group without records gets a well-formed
// file.
Json Records(std::vector<Json> records) {
    Json j = Json::object();
    j["records"] = Json::array();
    for (auto& r : records) j["records"].push_back(std::move(r));
    return j;
}

Json Record(const std::string& name, const std::string& path, int threshold = 10) {
    return Json{{"recordName", name}, {"templatePath", path}, {"firstThresholdTotalInGameCount", threshold}};
}

class PoolTest : public ::testing::Test {
protected:
    // The files are written and the types registered here, before a test can load or instantiate a
    // template. MakeManager is left to the tests, because some need to act before a manager
    // exists.
    PoolTest() {
        // The extra braces matter: the JSON library turns a list of pairs that start with a string
        // into an object, so one more level is needed to make "components" an array holding one
        // object.
        Write(root / "Pools/Bullet.json", {{"name", "Bullet"}, {"components", {{{"type", "Probe"}, {"value", 7}}}}});
        Write(root / "Pools/Spark.json", {{"name", "Spark"}, {"components", {{{"type", "Probe"}}}}});
        // The dealer inside asks for 4 blasts, which prepares 2 per rocket. Blast is listed in the
        // explosions records alone, so group 3 has to lead there.
        Write(root / "Pools/Rocket.json",
              {{"name", "Rocket"},
               {"components",
                {{{"type", "DealerHolder"},
                  {"dealer", {{"poolRecordGroup", 3}, {"recordName", "Blast"}, {"countToPrepare", 4}}}}}}});
        Write(root / "Pools/Blast.json", {{"name", "Blast"}, {"components", {{{"type", "Probe"}}}}});
        // Spark's threshold of 2 differs from the default 10, so a threshold check can tell a
        // value read from the record from the fallback.
        Write(root / "PoolMainRecords.json", Records({Record("Spark", "Pools/Spark", 2)}));
        Write(root / "PoolUIRecords.json", Records({}));
        // Ghost names a template file that is never written, which gives the tests a record that
        // exists but cannot be instantiated.
        Write(root / "PoolBulletsRecords.json",
              Records({Record("Bullet", "Pools/Bullet"), Record("Rocket", "Pools/Rocket"),
                       Record("Ghost", "Pools/Missing"), Record("Blank", "")}));
        Write(root / "PoolExplosionsRecords.json", Records({Record("Blast", "Pools/Blast")}));
        // Kept before the root is replaced, since the test of the shipped assets has to switch
        // back to it.
        shippedRoot = tw.world().resources().dataRoot();
        tw.world().resources().SetDataRoot(root);

        auto& reg = tw.world().Registry();
        CorePoolsModule::RegisterTypes(reg);
        reg.Register<Probe>("Probe").Field("value", &Probe::value);
        reg.Register<DealerHolder>("DealerHolder").Field("dealer", &DealerHolder::dealer);
        runner = GameObject::Create("Runner")->AddComponent<CoroutineRunner>();
    }
    // Instantiates a manager from JSON with two child objects that can serve as storage parents.
    // Keys in extra are merged over the component's own, so a test can set serialised fields such
    // as poolItems. Returns null when the tree could not be instantiated.
    PoolManager* MakeManager(Json extra = Json::object()) {
        Json comp = {{"type", "PoolManager"}};
        comp.update(extra);
        Json tree = {{"name", "Pools"},
                     {"components", {comp}},
                     {"children", {{{"name", "Objects"}}, {{"name", "UIObjects"}}}}};
        GameObject* go = tw.world().resources().Instantiate(tree, nullptr, "test");
        return go ? go->GetComponent<PoolManager>() : nullptr;
    }

    // Declaration order matters: root is initialised from dir_, so dir_ must stand above it.
    // Members are destroyed in reverse, so the world goes before the directory it reads from.
    Testing::TempDir dir_{"quil-pools"};
    Testing::TestWorld tw;
    std::filesystem::path root = dir_.path();
    std::filesystem::path shippedRoot;
    // Runs the coroutines behind work that spans frames. It is created before any manager or
    // dealer asks for such work.
    CoroutineRunner* runner = nullptr;
};

}  // namespace

// For a repeated name the first record wins: "A" keeps path "P/A" and threshold 3, not 9. An
// unknown name gives no path but still a usable threshold of 10.
TEST_F(PoolTest, RecordsAssetLooksUpPathsAndThresholdsAndReportsRepeatedNames) {
    PoolManagerRecords r = Records({Record("A", "P/A", 3), Record("B", "P/B"), Record("A", "P/Other", 9)})
                               .get<PoolManagerRecords>();
    EXPECT_EQ(r.GetTemplatePath("A"), "P/A");
    EXPECT_EQ(r.GetFirstThreshold("A"), 3);
    EXPECT_EQ(r.GetTemplatePath("Z"), std::nullopt);
    EXPECT_EQ(r.GetFirstThreshold("Z"), 10);
    EXPECT_TRUE(tw.HasLineContaining("'A' is listed twice"));
    // JSON without a "records" key is accepted and acts as an empty list.
    EXPECT_EQ(Json::object().get<PoolManagerRecords>().GetFirstThreshold("A"), 10);
}

TEST_F(PoolTest, ShippedRecordsAssetsLoad) {
    // Undoes the fixture's redirection, so the assets checked are the real ones and not the small
    // files written for the other tests.
    tw.world().resources().SetDataRoot(shippedRoot);
    for (const auto& [group, path] : PoolManager::poolTypesPathes) {
        auto r = tw.world().resources().Load<PoolManagerRecords>(std::string(path));
        ASSERT_TRUE(r) << path;
        // Every shipped record names a template that exists.
        for (const auto& record : r->records) {
            EXPECT_TRUE(tw.world().resources().Exists(record.templatePath)) << path << " " << record.recordName;
        }
    }
}

// Two instances are prepared and both are taken, so the next request has to create one. The
// returns at the end are made in reverse to show that the search follows the list.
TEST_F(PoolTest, TakeGivesEarliestFreeInstanceAndGrowsWhenNoneIsFree) {
    PoolManager* m = MakeManager();
    ASSERT_EQ(PoolManager::Instance(), m);
    m->PrepareRecord(PoolType::Main, PoolRecordGroup::Bullets, "Bullet", 2, false);
    ASSERT_EQ(m->InstanceCount("Bullet"), 2u);
    GameObject* holder = GameObject::Create("Holder");
    // A holder scaled by 2 shows that Take resets the local scale to 1. Keeping the world scale
    // while reparenting would give 0.5 instead.
    holder->transform()->SetLocalScale(glm::vec3(2.0f));

    GameObject* first = m->Take(PoolRecordGroup::Bullets, "Bullet", holder->transform());
    GameObject* second = m->Take(PoolRecordGroup::Bullets, "Bullet", holder->transform());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Bullet");
    EXPECT_FALSE(first->activeSelf());  // the caller activates it
    EXPECT_EQ(first->transform()->parent(), holder->transform());
    EXPECT_EQ(first->transform()->localScale(), glm::vec3(1.0f));

    // Both prepared instances are out, so the pool grows from 2 to 3. Get finds the component on
    // the new instance, and its value of 7 comes from the template.
    Probe* third = m->Get<Probe>(PoolRecordGroup::Bullets, "Bullet", nullptr);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->value, 7);
    EXPECT_EQ(m->InstanceCount("Bullet"), 3u);

    m->ReturnToPool(PoolType::Main, "Bullet", second);
    m->ReturnToPool(PoolType::Main, "Bullet", first);
    EXPECT_EQ(m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr), first);  // list order, not return order
}

// Storage parents are given by name and found among the manager's children. The pool type passed
// with each call, not the one used at preparation, decides where a returned instance is stored.
TEST_F(PoolTest, ReturnFreesOnceUnderTheStorageParentAndIgnoresStrangers) {
    PoolManager* m = MakeManager({{"parentForObjects", "Objects"}, {"parentForUIObjects", "UIObjects"}});
    Engine::Transform* storage = m->transform()->Find("Objects");
    ASSERT_EQ(m->StorageParent(PoolType::Main), storage);
    // Prepared as UI, so the instance starts under "UIObjects"; returning it as Main below moves
    // it to "Objects".
    m->PrepareRecord(PoolType::UI, PoolRecordGroup::Bullets, "Bullet", 1, false);
    EXPECT_EQ(m->transform()->Find("UIObjects")->childCount(), 1);

    GameObject* go = m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr);
    go->SetActive(true);
    // Moved away from the origin so that the reset of the local position on return can be seen.
    go->transform()->SetPosition(glm::vec3(5.0f));
    m->ReturnToPool(PoolType::Main, "Bullet", go);
    // A second return of a free instance must change nothing. Counting it again would make
    // FreeCount 2 with one instance in the pool, and two callers could then be given the same
    // object.
    m->ReturnToPool(PoolType::Main, "Bullet", go);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), storage);
    EXPECT_EQ(storage->childCount(), 1);
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(m->FreeCount("Bullet"), 1u);

    GameObject* stranger = GameObject::Create("Stranger");
    // An object the pool did not create is left active and without a parent, both for a known
    // record name and for an unknown one.
    m->ReturnToPool(PoolType::Main, "Bullet", stranger);
    m->ReturnToPool(PoolType::Main, "Nothing", stranger);
    m->ReturnToPool("Bullet", go);  // no element names it: nothing happens
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
    EXPECT_TRUE(stranger->activeSelf());

    // A destroyed storage parent leaves a returned instance where it is.
    tw.world().DestroyImmediate(m->transform()->Find("UIObjects")->gameObject());
    GameObject* holder = GameObject::Create("Holder");
    GameObject* again = m->Take(PoolRecordGroup::Bullets, "Bullet", holder->transform());
    // The UI storage was just destroyed, so there is nowhere to move the instance. It is still
    // marked free, because being free does not depend on the parent.
    m->ReturnToPool(PoolType::UI, "Bullet", again);
    EXPECT_EQ(again->transform()->parent(), holder->transform());
    EXPECT_TRUE(m->IsFree("Bullet", again));
}

TEST_F(PoolTest, MissingTemplatesLogOncePerInstanceAndUnpreparedRecordsGiveNoneSilently) {
    PoolManager* m = MakeManager();
    // Taking from a record nobody prepared gives null without a log line, unlike preparing a
    // record whose template cannot be found.
    EXPECT_EQ(m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr), nullptr);
    EXPECT_TRUE(tw.logs().empty());

    // One error is logged per instance that could not be made: 2 for Ghost, 1 for Blank and 1 for
    // Unlisted, which is in no record list. That gives the 4 counted below.
    m->PrepareRecord(PoolType::Main, PoolRecordGroup::Bullets, "Ghost", 2, false);
    m->PrepareRecord(PoolType::Main, PoolRecordGroup::Bullets, "Blank", 1, false);
    m->PrepareRecord(PoolType::Main, PoolRecordGroup::Main, "Unlisted", 1, false);
    int alarms = 0;
    // Adds a bool as 0 or 1. The prefix has to match the logged text letter for letter.
    for (const auto& line : tw.Lines(Engine::LogType::Error)) alarms += line.starts_with("ALRAM!");
    EXPECT_EQ(alarms, 4);
    EXPECT_TRUE(tw.HasLine("ALRAM! There is no Ghost in Bullets pool!!!"));
    EXPECT_TRUE(tw.HasLine("ALRAM! There is no Unlisted in Main pool!!!"));
    EXPECT_EQ(m->Get<Probe>(PoolRecordGroup::Bullets, "Ghost", nullptr), nullptr);
    EXPECT_EQ(m->InstanceCount("Ghost"), 0u);
}

// Follows a dealer's request made before the manager exists and an element listed on the manager
// itself. Both are served in the manager's first frame, but a dealer gets half its count rounded
// up and an element gets all of it.
TEST_F(PoolTest, DealersPrepareHalfTheirCountAndElementsTheFullCount) {
    PoolItemDealer pending;  // asks before any manager exists
    pending.poolRecordGroup = PoolRecordGroup::Bullets;
    pending.recordName = "Bullet";
    pending.countToPrepare = 5;
    // With no manager to serve it, the request is queued in the world's pool statics. The dealer
    // already counts as prepared, so it will not queue itself twice.
    pending.Prepare();
    EXPECT_TRUE(pending.prepared);
    ASSERT_EQ(PoolManager::FindStatics(&tw.world())->pendingDealers.size(), 1u);

    // The group is given by name here and by number in Rocket.json; both forms are read.
    PoolManager* m = MakeManager(
        {{"poolItems", {{{"poolType", 0}, {"poolRecordGroup", "Main"}, {"recordName", "Spark"}, {"countToPrepare", 5}}}}});
    EXPECT_EQ(m->InstanceCount("Spark"), 0u);  // prepared when the manager starts
    // Starting the manager drains the queue: the dealer's 5 becomes 3 bullets, while the element's
    // 5 stays 5 sparks.
    tw.Step();
    EXPECT_EQ(m->InstanceCount("Bullet"), 3u);
    EXPECT_EQ(m->InstanceCount("Spark"), 5u);
    EXPECT_TRUE(PoolManager::FindStatics(&tw.world())->pendingDealers.empty());

    // Half rounded up, never below zero: 3 gives 2, 1 gives 1 and -4 gives 0. The largest int
    // gives 1073741824, so the rounding must not add 1 before halving, which would overflow.
    for (auto [count, expected] : {std::pair{3, 2}, {1, 1}, {0, 0}, {-4, 0}, {2147483647, 1073741824}}) {
        EXPECT_EQ(PoolItemDealer::PreparedCount(count), expected) << count;
    }

    // 5 sparks are not below 2, while 3 bullets are below 10.
    EXPECT_FALSE(m->IsBelowFirstThreshold(PoolRecordGroup::Main, "Spark"));  // threshold 2
    EXPECT_TRUE(m->IsBelowFirstThreshold(PoolRecordGroup::Bullets, "Bullet"));  // default 10
}

TEST_F(PoolTest, CodeDealerFilledAfterConstructionPreparesOnFirstGetAndReturns) {
    PoolManager* m = MakeManager();
    // The manager starts before the dealer exists, so the preparation seen below comes from the
    // dealer's first Get.
    tw.Step();
    PoolItemUIDealer dealer;
    dealer.poolRecordGroup = PoolRecordGroup::Bullets;
    dealer.recordName = "Bullet";
    dealer.countToPrepare = 4;
    // The first Get prepares 2 of the requested 4 and hands one out, which leaves 1 free.
    Probe* p = dealer.Get<Probe>(nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(dealer.poolType, PoolType::UI);
    EXPECT_EQ(m->InstanceCount("Bullet"), 2u);
    EXPECT_EQ(m->FreeCount("Bullet"), 1u);
    dealer.Return(p->gameObject());
    EXPECT_EQ(m->FreeCount("Bullet"), 2u);
    // Once prepared, the dealer no longer listens for preparation requests. A handler left behind
    // would be called again on a later pass.
    EXPECT_FALSE(PoolManager::PrepareRequested().HasHandlers());
}

// Instances made during a pass can bring dealers of their own, so the manager raises its request
// again each frame until one adds nothing. A single raise would leave the rockets without prepared
// blasts.
TEST_F(PoolTest, PreparationPassRunsUntilAQuietFrameAndReachesDealersInsidePooledTemplates) {
    PoolManager* m = MakeManager();
    tw.Step();
    PoolItemDealer rockets;  // registered by construction, filled in afterwards
    rockets.poolRecordGroup = PoolRecordGroup::Bullets;
    rockets.recordName = "Rocket";
    rockets.countToPrepare = 3;
    // Constructing the dealer subscribed it, and its fields are read when the request is raised,
    // so filling them in afterwards is early enough.
    EXPECT_EQ(PoolManager::PrepareRequested().Count(), 1u);

    m->Prepare();  // frame 0 of the pass: two rockets, whose dealers register for the next raise
    EXPECT_EQ(m->InstanceCount("Rocket"), 2u);
    EXPECT_EQ(m->InstanceCount("Blast"), 0u);
    tw.Step();  // the rockets' dealers prepare 2 blasts each
    // 2 rockets with 2 blasts each. The pass is still running, since this frame made new
    // instances.
    EXPECT_EQ(m->InstanceCount("Blast"), 4u);
    EXPECT_TRUE(m->IsPreparing());
    tw.Step();  // a quiet frame
    tw.Step();
    EXPECT_FALSE(m->IsPreparing());
    EXPECT_FALSE(PoolManager::PrepareRequested().HasHandlers());
}

// The last argument of PrepareRecord creates the instances active, and the next frame switches off
// those still in the pool.
TEST_F(PoolTest, PreactivatedInstancesAreActiveUntilTheNextFrame) {
    PoolManager* m = MakeManager();
    tw.Step();
    m->PrepareRecord(PoolType::Main, PoolRecordGroup::Bullets, "Bullet", 2, true);
    ASSERT_EQ(m->InstanceCount("Bullet"), 2u);
    // Taken before that frame, so the later switch-off must skip it, or an object in use would
    // vanish.
    GameObject* taken = m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr);
    EXPECT_TRUE(taken->activeSelf());
    tw.Step();
    EXPECT_TRUE(taken->activeSelf());  // taken meanwhile: the caller owns its state
    GameObject* free = m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr);
    EXPECT_FALSE(free->activeSelf());
}

// Goes through the ways back to the pool that need no direct return call: a delay run by the
// manager, and PoolAutoReturn with its schedule, cancel, immediate return and destruction.
TEST_F(PoolTest, DelayedAndAutomaticReturns) {
    PoolManager* m = MakeManager();
    tw.Step();
    PoolItemDealer dealer;
    dealer.poolRecordGroup = PoolRecordGroup::Bullets;
    dealer.recordName = "Bullet";
    dealer.countToPrepare = 2;

    GameObject* a = dealer.Take(nullptr);
    // The delay of 0.1 has not run out after six frames and has after the seventh.
    m->ReturnDelayed(dealer, a, 0.1f);
    tw.Step(6);
    EXPECT_FALSE(m->IsFree("Bullet", a));
    tw.Step();
    EXPECT_TRUE(m->IsFree("Bullet", a));

    // The dealer prepared one instance for its count of 2. That one, a, is free again, so b is the
    // same object.
    GameObject* b = dealer.Take(nullptr);
    auto* ret = b->AddComponent<PoolAutoReturn>();
    EXPECT_EQ(ret->duration, -1.0f);
    ret->duration = 0.05f;
    ret->Schedule(dealer);
    // Ten frames pass with no return, although the same duration ends within four frames once it
    // is scheduled again. So Cancel really drops the pending return.
    ret->Cancel();
    tw.Step(10);
    EXPECT_FALSE(m->IsFree("Bullet", b));
    ret->Schedule(dealer);
    tw.Step(4);
    EXPECT_TRUE(m->IsFree("Bullet", b));

    GameObject* c = dealer.Take(nullptr);
    EXPECT_EQ(c, a);
    auto* now = c->AddComponent<PoolAutoReturn>();
    // Far longer than the test runs, so the return seen below can only come from ReturnNow, which
    // also clears the schedule.
    now->duration = 10.0f;
    now->Schedule(dealer);
    now->ReturnNow();
    EXPECT_TRUE(m->IsFree("Bullet", c));
    EXPECT_FALSE(now->IsScheduled());

    GameObject* d = dealer.Take(nullptr);
    d->SetActive(true);
    auto* gone = d->AddComponent<PoolAutoReturn>();
    gone->duration = 0.05f;
    gone->Schedule(dealer);
    // Destroys the component but not its object, so d stays taken after its duration has passed.
    tw.world().DestroyImmediate(gone);  // destroying cancels
    tw.Step(10);
    EXPECT_FALSE(m->IsFree("Bullet", d));
}

// A dealer can outlive its manager. Returning then does nothing, and taking gives null and logs a
// message.
TEST_F(PoolTest, DestroyedManagerLeavesDealersHarmless) {
    PoolManager* m = MakeManager();
    tw.Step();
    PoolItemDealer dealer;
    dealer.poolRecordGroup = PoolRecordGroup::Bullets;
    dealer.recordName = "Bullet";
    GameObject* go = dealer.Take(nullptr);
    ASSERT_TRUE(go);
    tw.world().DestroyImmediate(m->gameObject());
    EXPECT_EQ(PoolManager::Instance(), nullptr);
    dealer.Return(go);
    EXPECT_EQ(dealer.Take(nullptr), nullptr);
    EXPECT_TRUE(tw.HasLineContaining("[PoolManager] no pool manager"));
}

// The destroyed instance sits in the pool as free and first in the list. Take has to drop it and
// move on, so the count falls from 2 to 1.
TEST_F(PoolTest, TakeSkipsInstancesDestroyedFromOutside) {
    PoolManager* m = MakeManager();
    m->PrepareRecord(PoolType::Main, PoolRecordGroup::Bullets, "Bullet", 2, false);
    GameObject* first = m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr);
    m->ReturnToPool(PoolType::Main, "Bullet", first);
    tw.world().DestroyImmediate(first);
    GameObject* next = m->Take(PoolRecordGroup::Bullets, "Bullet", nullptr);
    ASSERT_TRUE(next);
    EXPECT_TRUE(Engine::IsAlive(next));
    EXPECT_EQ(m->InstanceCount("Bullet"), 1u);
}

class RuntimePoolTest : public PoolTest {
protected:
    // Also sets parent, which tests use to check where returned items go. Each call makes a new
    // parent.
    RuntimePool<Probe> Make(int32_t count) {
        parent = GameObject::Create("PoolParent");
        return RuntimePool<Probe>(parent->transform(), tw.world().resources().LoadTemplate("Pools/Spark"), count);
    }
    GameObject* parent = nullptr;
};

// A count of 0 still creates one item. The first Take uses it, so the second finds none free and
// appends a copy.
TEST_F(RuntimePoolTest, InitialCountBelowTwoHoldsOneAndAFullPoolGrows) {
    auto pool = Make(0);
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_TRUE(pool.At(0)->gameObject()->activeSelf());  // copies keep the template's state
    GameObject* target = GameObject::Create("Target");
    Probe* a = pool.Take(target->transform(), true);
    Probe* b = pool.Take(target->transform(), false);
    EXPECT_NE(a, b);
    // Passing false does not switch the item off: the fresh copy stays active like its template.
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->transform()->parent(), target->transform());
    EXPECT_EQ(pool.Count(), 2u);
    EXPECT_EQ(pool.TakenCount(), 2);
}

// The search starts one past the last taken index and wraps around. That index begins at 0, which
// is why the first of three items handed out is index 1.
TEST_F(RuntimePoolTest, TakesCircularlyAfterTheLastTakenAndReturnsAreCountedOnce) {
    auto pool = Make(3);
    Probe* items[3];
    for (auto*& p : items) p = pool.Take(nullptr, false);  // indices 1, 2, 0
    // The last index taken is 0, so the search passes 1, which is in use, and finds 2.
    pool.Return(pool.At(2));
    EXPECT_EQ(pool.Take(nullptr, false), pool.At(2));
    items[2] = pool.At(2);  // all taken, the last one taken at the end of the list
    pool.Return(items[2]);
    // Without the check, the second return would lower the taken count to 1 while two items are
    // still out.
    pool.Return(items[2]);  // already free: ignored
    EXPECT_EQ(pool.TakenCount(), 2);
    EXPECT_EQ(items[2]->transform()->parent(), parent->transform());
    EXPECT_FALSE(items[2]->gameObject()->activeSelf());
    EXPECT_EQ(pool.Take(nullptr, false), items[2]);
    EXPECT_EQ(pool.Count(), 3u);

    Probe* fourth = pool.Take(nullptr, false);  // all taken: appends
    EXPECT_EQ(fourth, pool.At(3));
    EXPECT_EQ(pool.TakenCount(), 4);
    // items[0] is index 1. After index 3 the search wraps to 0, which is in use, and then reaches
    // 1.
    pool.Return(items[0]);
    EXPECT_EQ(pool.Take(nullptr, false), items[0]);  // wraps to the start
    // Checked before the stranger is returned, so it covers the ignored second return above.
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());

    GameObject* stranger = GameObject::Create("Stranger");
    pool.Return(stranger->AddComponent<Probe>());
    pool.Return(nullptr);
    EXPECT_EQ(pool.TakenCount(), 4);
}

// An item can be destroyed by other code while it is taken. Take repairs such a slot when it
// reaches it, and Return removes the item from the list.
TEST_F(RuntimePoolTest, DestroyedItemsAreReplacedOnTakeAndRemovedOnReturn) {
    auto pool = Make(2);
    Probe* a = pool.Take(nullptr, false);
    Probe* b = pool.Take(nullptr, false);
    tw.world().DestroyImmediate(a->gameObject());
    // The destroyed item still counted as taken, so putting a new copy in its slot and handing it
    // out leaves TakenCount at 2.
    Probe* c = pool.Take(nullptr, false);  // the destroyed slot holds a fresh copy
    ASSERT_TRUE(c);
    EXPECT_EQ(pool.Count(), 2u);
    EXPECT_EQ(pool.TakenCount(), 2);

    tw.world().Destroy(b->gameObject());  // destruction pending until the end of the frame
    // b still exists in memory until the frame ends, but it already counts as destroyed, so it is
    // reported and removed: count and taken both fall from 2 to 1.
    pool.Return(b);
    EXPECT_TRUE(tw.HasLine("Trying to return item not from this pool!"));
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(pool.TakenCount(), 1);
    tw.Step();
    // c is the one item left and it is in use, so d must be a new copy.
    Probe* d = pool.Take(nullptr, false);
    EXPECT_TRUE(d && d != c);
    EXPECT_EQ(pool.TakenCount(), 2);
}

TEST_F(RuntimePoolTest, TemplateWithoutTheComponentLogsOnTake) {
    // Spark carries a Probe and no DealerHolder, so nothing can be pooled although one item was
    // asked for. The constructor stays quiet and Take reports it.
    RuntimePool<DealerHolder> pool(nullptr, tw.world().resources().LoadTemplate("Pools/Spark"), 1);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(pool.Take(nullptr, false), nullptr);
    EXPECT_TRUE(tw.HasLine("Some shit happens! Taken pool item == NULL!"));
}

#include <list>

#include "core/collections/ToPooledList.h"

TEST(ToPooledList, CopiesInOrderIntoARecycledBuffer) {
    std::list<int> source{3, 1, 2};
    auto first = Core::ToPooledList(source);
    EXPECT_EQ(first, (std::vector<int>{3, 1, 2}));
    // Remembered before the vector is moved into the pool. A move hands over the buffer itself, so
    // the address stays valid for comparison.
    const int* buffer = first.data();
    Core::ListPool<int>::Instance().Return(std::move(first));
    // One int fits in the room left by three. A longer source could force a new allocation, and
    // the address comparison below would then fail.
    auto again = Core::ToPooledList(std::vector<int>{7});
    EXPECT_EQ(again, (std::vector<int>{7}));
    EXPECT_EQ(again.data(), buffer);  // the returned buffer is reused
    Core::ListPool<int>::Instance().Return(std::move(again));
}
