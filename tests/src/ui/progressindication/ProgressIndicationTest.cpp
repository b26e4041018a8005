/*
 * Feeds chosen fractions to the progress indicators and checks what each one makes of them: lit
 * segments, material values, particle playback and events, or a sampled animation time. Each test
 * owns a TestWorld, wires its indicator while the object is inactive and then activates it. After
 * that SetProgress is the one input, and only the flow shader test also needs frame steps, because
 * its clearing happens later. The modular indicator stands above the others and hands its fraction
 * to a list of them.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "ui/progressindication/ProgressIndicationFlowShader.h"
#include "ui/progressindication/ProgressIndicationGemsGenerator.h"
#include "ui/progressindication/ProgressIndicationModular.h"
#include "ui/progressindication/ProgressIndicationSegments.h"
#include "ui/progressindication/ProgressIndicationShader.h"

using namespace Quillory::UI;

namespace {

// Returns the component and hands its object back through go. The caller must fill the fields and
// then activate the object. The name "Indicator" reappears in the log line that the animation test
// expects.
template <class T>
T* MakeInactive(Engine::GameObject*& go) {
    go = Engine::GameObject::Create("Indicator");
    go->SetActive(false);
    return go->AddComponent<T>();
}

TEST(ProgressIndication, SegmentsFollowTheFraction) {
    Testing::TestWorld tw;
    Engine::GameObject* go = nullptr;
    auto* ind = MakeInactive<ProgressIndicationSegments>(go);
    std::vector<Engine::GameObject*> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(Engine::GameObject::Create("Segment", go->transform()));
        ind->segments.emplace_back(objs.back()->AddComponent<ProgressIndicationsSegment>());
    }
    go->SetActive(true);
    auto shown = [&] {
        std::vector<bool> out;
        for (auto* o : objs) out.push_back(o->activeSelf());
        return out;
    };
    // Activation alone must hide the segments, before any progress is set.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    // The number lit is the fraction times four, rounded down and held to four: 0.99 gives 3.96,
    // so three, and 1.5 gives 6, so four. Going from 0.5 to 0.25 also checks that segments are
    // switched off again.
    const std::vector<std::pair<float, std::vector<bool>>> cases = {
        {0.5f, {true, true, false, false}},   {0.25f, {true, false, false, false}},
        {0.99f, {true, true, true, false}},   {1.0f, {true, true, true, true}},
        {0.0f, {false, false, false, false}}, {1.5f, {true, true, true, true}},
    };
    for (const auto& [f, want] : cases) {
        ind->SetProgress(f);
        EXPECT_EQ(shown(), want) << f;
    }
}

TEST(ProgressIndication, ShaderWritesItsOwnMaterialCopy) {
    Testing::TestWorld tw;
    Engine::GameObject* go = nullptr;
    auto* ind = MakeInactive<ProgressIndicationShader>(go);
    auto* r = go->AddComponent<Render::MeshRenderer>();
    auto shared = std::make_shared<Render::Material>("Custom/Fill");
    r->SetSharedMaterial(shared);
    ind->renderer = r;
    // The value written is the fraction times this multiplier: 0.25 x 2 = 0.5.
    ind->shaderPropertyMultiplier = 2.0f;
    go->SetActive(true);
    ind->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(ind->material()->GetFloat(std::string_view("_Value")), 0.5f);
    EXPECT_NE(ind->material(), shared);
    // Other renderers may use the shared material, so progress must not leave a property on it.
    EXPECT_FALSE(shared->HasProperty("_Value"));
}

// The angle is the fraction of 360 degrees. Reaching 1 starts a delayed clearing to 0, which a
// later full value must not restart and a lower value must cancel.
TEST(ProgressIndication, FlowShaderClearsAfterFillingUnlessItDrops) {
    Testing::TestWorld tw{0.02};
    Engine::GameObject* go = nullptr;
    auto* ind = MakeInactive<ProgressIndicationFlowShader>(go);
    auto* r = go->AddComponent<Render::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Render::Material>("Custom/Flow"));
    ind->renderer = r;
    go->SetActive(true);
    auto angle = [&] { return ind->material()->GetFloat(std::string_view("_Angle")); };
    ind->SetProgress(0.0f);
    EXPECT_FLOAT_EQ(ind->material()->GetFloat(std::string_view("_OutlineAlpha")), 0.0f);
    ind->SetProgress(1.0f);
    EXPECT_FLOAT_EQ(angle(), 360.0f);
    EXPECT_FLOAT_EQ(ind->material()->GetFloat(std::string_view("_OutlineAlpha")), 1.0f);
    tw.Step(2);
    ind->SetProgress(1.0f);  // held full: the clearing already runs
    tw.Step(2);
    // Four steps after the first full value the ring is still full; after seven it is cleared,
    // although only five have passed since the repeated call.
    EXPECT_FLOAT_EQ(angle(), 360.0f);
    tw.Step(3);
    EXPECT_FLOAT_EQ(angle(), 0.0f);

    ind->SetProgress(1.0f);
    tw.Step(2);
    ind->SetProgress(0.5f);  // cancels the clearing
    // Ten steps are more than the seven that were enough to clear above, so an angle still at 0.5
    // x 360 = 180 shows the clearing was dropped.
    tw.Step(10);
    EXPECT_FLOAT_EQ(angle(), 180.0f);
}

TEST(ProgressIndication, GemGeneratorAnnouncesStartAndEndOncePerCycle) {
    Testing::TestWorld tw;
    Engine::GameObject* go = nullptr;
    auto* gen = MakeInactive<ProgressIndicationGemsGenerator>(go);
    auto* ps = go->AddComponent<Particles::ParticleSystem>();
    gen->particleSystem = ps;
    gen->playStyle = ProgressIndicationParticle::PlayStyle::OnEnd;
    gen->start = {0.2f, "Charge"};
    gen->end = {1.0f, "Burst"};
    go->SetActive(true);
    std::vector<std::string> events;
    // Both signals are static and outlive the test, while the handlers write to the local events
    // vector. The connections are therefore kept and cut by hand below.
    auto a = ProgressIndicationGemsGenerator::StartReached().Add([&](const std::string& t) { events.push_back(t); });
    auto b = ProgressIndicationGemsGenerator::EndReached().Add([&](const std::string& t) { events.push_back(t); });
    for (float f : {0.1f, 0.3f, 0.6f, 0.9f}) {
        gen->SetProgress(f);
        EXPECT_FALSE(ps->isPlaying()) << f;
    }
    gen->SetProgress(1.0f);
    EXPECT_TRUE(ps->isPlaying());
    // Falling to 0 opens a new cycle, 0.25 passes the start at 0.2 and 1.0 reaches the end, so
    // each text is announced a second time. In the first cycle 0.6 and 0.9 repeated nothing.
    for (float f : {0.0f, 0.25f, 1.0f}) gen->SetProgress(f);
    EXPECT_EQ(events, (std::vector<std::string>{"Charge", "Burst", "Charge", "Burst"}));
    gen->SetProgress(0.5f);
    EXPECT_FALSE(ps->isPlaying());
    a.Disconnect();
    b.Disconnect();

    // The modular indicator passes the fraction on, in order.
    auto* modular = Engine::GameObject::Create("Modular")->AddComponent<ProgressIndicationModular>();
    auto* segs = Engine::GameObject::Create("Segs")->AddComponent<ProgressIndicationSegments>();
    // The null entry must be skipped for the call to reach segs, which has no segments and so
    // shows none.
    modular->progressIndications = {gen, nullptr, segs};
    // With OnEnd a fraction of 0.5 stopped the particles above; with OnProgress the same fraction
    // must play them.
    gen->playStyle = ProgressIndicationParticle::PlayStyle::OnProgress;
    modular->SetProgress(0.5f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(segs->shownCount(), 0);
}

}  // namespace

#include "ui/progressindication/ProgressIndicationAnimation.h"

namespace {

// The clip is not marked legacy, which is reported on activation but does not stop the sampling: a
// quarter of a clip of length 2 gives the time 0.5.
TEST(ProgressIndication, AnimationNeedsALegacyClipAndSamplesByFraction) {
    Testing::TestWorld tw;
    Engine::GameObject* go = nullptr;
    auto* ind = MakeInactive<ProgressIndicationAnimation>(go);
    ind->animationObject = go;
    ind->animationClip = std::make_shared<Animation::AnimationClip>("Charge", 2.0f);
    go->SetActive(true);
    EXPECT_TRUE(tw.HasLine("Animation clip must be legacy for using in ProgressIndicationAnimation on Indicator"));
    ind->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(ind->sampledTime(), 0.5f);
}

}  // namespace
