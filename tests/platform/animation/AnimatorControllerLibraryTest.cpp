/*
 * Runs animator controllers written as JSON documents through a real world, from the file on disk
 * to the clip that plays. The fixture writes a base graph into a temporary data root; each test
 * then loads documents by path, or builds an object from a template whose animator names one, and
 * steps the world. A recording component on the same object shows which clip events arrived. The
 * cases cover a plain graph, an override of its clips, and a list of faulty documents that must
 * each be refused with an error in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Animation;

namespace {

// Keeps each event's function name and integer argument, so a test can count the exact pairs it
// expects. The other fields of an event are dropped.
class Heard : public Engine::Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::pair<std::string, int32_t>> got;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        got.emplace_back(e.functionName, e.intParameter);
        return true;
    }
};

// A small graph: idle until "State" is 2, then a looping shot with two events; any state goes to
// "Dead" on the trigger.
constexpr const char* kGraph = R"({
  "clips": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "Shoot", "length": 0.5, "loop": true,
             "events": [{"time": 0.1, "function": "PreShootEvent"}, {"time": 0.25, "function": "ShootEvent", "int": 3}]}],
  "parameters": [{"name": "State", "type": "int"}, {"name": "Die", "type": "trigger"},
                 {"name": "Rate", "type": "float", "default": 2}],
  "layers": [{"name": "Base", "weight": 1, "default": "Idle",
              "states": [{"name": "Idle", "clip": "Idle",
                          "transitions": [{"to": "Shoot", "conditions": [{"parameter": "State", "mode": "equals", "threshold": 2}]}]},
                         {"name": "Shoot", "clip": "Shoot", "speedParameter": "Rate",
                          "transitions": [{"to": "Idle", "conditions": [{"parameter": "State", "mode": "notEqual", "threshold": 2}]}]},
                         {"name": "Dead"}],
              "anyState": [{"to": "Dead", "conditions": [{"parameter": "Die", "mode": "if"}]}]},
             {"name": "Upper", "weight": 0.5, "states": [{"name": "Empty"}]}]
})";

// The data root and the component names have to be in place before Build runs: a template names
// its components by the registered strings, and its controller by a path under that root without
// the .json ending.
class AnimatorDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        tw_.world().resources().SetDataRoot(dir_.path());
        RegisterAnimationComponents(tw_.world().Registry());
        tw_.world().Registry().Register<Heard>("Heard");
        dir_.Write("Animators/Graph.json", kGraph);
    }
    Engine::GameObject* Build(const std::string& tree) {
        return tw_.world().resources().Instantiate(Engine::Json::parse(tree), nullptr, "test");
    }
    // Declared before the world so that it is destroyed after it: the folder still exists while
    // the world is torn down.
    Testing::TempDir dir_;
    Testing::TestWorld tw_;
};

}  // namespace

// A template's state machine plays the document's graph: parameters with their defaults, layers
// with their weights, transitions on conditions and from any state, and the clips' events with their
// arguments at the speed a parameter gives.
TEST_F(AnimatorDocuments, ATemplatesStateMachinePlaysTheDocumentsGraph) {
    auto* go = Build(R"({"name": "Hero", "components": [{"type": "Animator", "controller": "Animators/Graph", "speed": 1},
                                                      {"type": "Heard"}]})");
    ASSERT_TRUE(go);
    auto* a = go->GetComponent<Animator>();
    ASSERT_TRUE(a && a->runtimeAnimatorController());
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    // Nothing sets Rate, so 2 can come only from the default in the document. The Shoot state
    // takes its speed from this parameter.
    EXPECT_FLOAT_EQ(a->GetFloat("Rate"), 2.0f);
    tw_.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->SetInteger("State", 2);
    // At twice the speed the half-second clip loops four times a second: each event once per loop.
    tw_.Step(60);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
    auto* heard = go->GetComponent<Heard>();
    // Matching the pair checks the argument as well as the name: the 3 is the "int" of ShootEvent
    // in the document, and PreShootEvent is left out of the count.
    const auto shots = std::count(heard->got.begin(), heard->got.end(), std::make_pair(std::string("ShootEvent"), 3));
    // The clip lasts 0.5 at speed 2, so a loop takes 0.25 seconds and a second holds about four.
    // One either way is allowed, as entering the state and the phase of the last loop can shift
    // the count.
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 5);
    a->SetTrigger("Die");
    tw_.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    // In Shoot this value would lead back to Idle, since 0 is not 2. Dead lists no transitions, so
    // the change must have no effect there.
    a->SetInteger("State", 0);
    tw_.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Dead")) << "the dead state has no way out";
    EXPECT_TRUE(tw_.Lines(Engine::LogType::Error).empty());
}

// An override document plays its base's graph with its own clips in place of the named ones, and
// every animator naming a document shares one controller.
TEST_F(AnimatorDocuments, AnOverrideDocumentReplacesTheNamedClipsOfItsBase) {
    // The overrides map a clip name of the base to a clip from this document's own list, so
    // FastShoot has to be defined here. States and transitions come from the base alone.
    dir_.Write("Animators/Fast.json", R"({"base": "Animators/Graph",
        "clips": [{"name": "FastShoot", "length": 0.2, "loop": true, "events": [{"time": 0.05, "function": "ShootEvent"}]}],
        "overrides": {"Shoot": "FastShoot"}})");
    // The cast gives null if the library built a plain controller instead of an override, and the
    // next assertion stops the test.
    auto over = std::dynamic_pointer_cast<AnimatorOverrideController>(AnimatorControllerLibrary::Load("Animators/Fast"));
    ASSERT_TRUE(over);
    ASSERT_TRUE(over->Get("Shoot"));
    EXPECT_EQ(over->Get("Shoot")->name(), "FastShoot");
    // A clip that is not replaced has no entry, so the answer is null and not the base's own Idle
    // clip.
    EXPECT_FALSE(over->Get("Idle"));
    // These compare pointers, not contents: loading a path again must hand back the same
    // controller, also when it was first loaded as the base of another.
    EXPECT_EQ(over->runtimeAnimatorController(), AnimatorControllerLibrary::Load("Animators/Graph"));
    EXPECT_EQ(over, AnimatorControllerLibrary::Load("Animators/Fast"));
    auto* go = Build(R"({"name": "Hero", "components": [{"type": "Animator", "controller": "Animators/Fast"}]})");
    auto* a = go->GetComponent<Animator>();
    a->SetInteger("State", 2);
    tw_.Step(2);
    ASSERT_TRUE(a->CurrentClip(0));
    // The graph still enters its Shoot state on State 2; only the clip played there differs.
    EXPECT_EQ(a->CurrentClip(0)->name(), "FastShoot");
}

// A bad document is refused with a tagged error naming the fault, whatever is wrong with it; the
// animator that names it is built without a controller and never crashes.
TEST_F(AnimatorDocuments, ABadDocumentIsRefusedWithATaggedErrorAndTheAnimatorStaysEmpty) {
    // Each document is paired with a fragment of the message it must cause. Apart from its one
    // fault a document is kept minimal, so that the fragment points to that fault.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"([1, 2])", "not an object"},
        {R"({"layers": []})", "no layer"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "Gone"}]}]})", "plays a clip the document lacks"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         "unknown state 'B'"},
        {R"({"layers": [{"name": "L", "default": "Z", "states": [{"name": "A"}]}]})", "starts in a state it lacks"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]}]}]})",
         "unknown parameter 'P'"},
        {R"({"parameters": [{"name": "P", "type": "colour"}], "layers": [{"name": "L"}]})", "unknown parameter type"},
        {R"({"parameters": [{"name": "P", "type": "int"}], "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "about"}]}]}]}]})", "unknown condition mode"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})", "neither conditions nor exit time"},
        {R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}], "layers": [{"name": "L"}]})",
         "outside clip 'C'"},
        {R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0.5}]}], "layers": [{"name": "L"}]})", "names no function"},
        {R"({"clips": [{"name": "C", "length": 0}], "layers": [{"name": "L"}]})", "has no length"},
        {R"({"clips": [{"name": "C", "length": "long"}], "layers": [{"name": "L"}]})", "bad animator controller"},
        {R"({"clips": [{"name": "C"}, {"name": "C"}], "layers": [{"name": "L"}]})", "given twice"},
        {R"({"layers": [{"states": [{"name": "A"}]}]})", "has no name"},
        {R"({"layers": {"name": "L"}})", "is not a list"},
        {R"({"base": "SELF"})", "is no controller"},
        {R"({"base": "Animators/Nowhere"})", "is no controller"},
        {R"({"base": "Animators/Graph", "clips": [{"name": "X"}], "overrides": {"Walk": "X"}})", "which its base does not play"},
        {R"({"base": "Animators/Graph", "overrides": {"Shoot": "Missing"}})", "names a clip the document lacks"},
        {R"({"base": "Animators/Graph", "overrides": ["Shoot"]})", "is not an object"},
    };
    int n = 0;
    // Taken by copy because the document may be edited below. The trace is set before that edit,
    // so a failure shows the text as written in the list.
    for (auto [doc, why] : cases) {
        SCOPED_TRACE(doc);
        // Every case gets a path of its own, as the library keeps one result per path and a reused
        // name could answer with an earlier one.
        const std::string path = "Animators/Bad" + std::to_string(n++);
        // Makes a document its own base: the case at index 16 becomes Animators/Bad16 with that
        // same path as base. Loading it must end in an error and not recurse forever.
        if (auto at = doc.find("SELF"); at != std::string::npos) doc.replace(at, 4, path);
        dir_.Write(path + ".json", doc);
        // Without this a case could pass on an earlier one's message: two neighbouring cases both
        // expect "is no controller".
        tw_.ClearLogs();
        EXPECT_FALSE(AnimatorControllerLibrary::Load(path));
        auto* go = Build(R"({"name": "Hero", "components": [{"type": "Animator", "controller": ")" + path + R"("}]})");
        ASSERT_TRUE(go && go->GetComponent<Animator>());
        EXPECT_FALSE(go->GetComponent<Animator>()->runtimeAnimatorController());
        // Advancing with no controller must simply return.
        go->GetComponent<Animator>()->Advance(0.1f);
        // The path was asked for twice, by the direct load and by the animator, yet the error may
        // appear only once.
        EXPECT_EQ(tw_.CountContaining(Engine::LogType::Error, "[Animation] bad animator controller " + path + ":"), 1);
        EXPECT_TRUE(tw_.HasLineContaining(why));
    }
}
