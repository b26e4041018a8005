/*
 * Steps a damage effect controller through a test world in fixed frames and reads back the values
 * it writes into its materials. The fixture builds a model from lists of materials and some
 * settings; a test then fetches a slot's material, starts a hit or a shake, and alternates Step
 * with reads of the shader values. A read straight after the play call sees the effect's first
 * write, before time has moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "visuals/DamageEffectController.h"

using Quillory::DamageEffectController;
using Quillory::DamageEffectSettingsSO;

namespace {

// Frames of 1/16 s keep the routines' time sums exact.
constexpr double kStep = 0.0625;

std::shared_ptr<Render::Material> Deformable() {
    auto m = std::make_shared<Render::Material>("Quillory/Character Outline");
    m->SetVector(std::string_view("_StartForce"), glm::vec4(0));
    return m;
}

// The times are whole numbers of steps: 0.125 s is two and 0.25 s is four, so with linear curves
// the push moves by halves and the flash by quarters.
DamageEffectSettingsSO Settings() {
    DamageEffectSettingsSO s;
    s.maxRadius = 1.5f;
    s.maxOffset = 0.6f;
    s.receiveHitColor = Render::Color(1, 0, 0, 1);
    s.toDuration = 0.125f;
    s.backDuration = 0.125f;
    s.colorDuration = 0.25f;
    // With a flat 1 the damage amount drops out of the force, so hits of 10 and 50 both reach
    // maxOffset.
    s.damageToFeedbackMap = Curves::AnimationCurve::Constant(0, 100, 1);
    s.toEaseCurve = Curves::AnimationCurve::Linear(0, 0, 1, 1);
    s.backEaseCurve = Curves::AnimationCurve::Linear(0, 0, 1, 1);
    s.shakeEffectDuration = 0.125f;
    s.shakeEffectX = Curves::AnimationCurve::Linear(0, 0, 1, 1);
    s.shakeEffectZ = Curves::AnimationCurve::Linear(0, 0, 1, -1);
    return s;
}

class DamageEffectControllerTest : public ::testing::Test {
protected:
    Testing::TestWorld tw{kStep};

    // A model whose renderers hold these numbers of materials; the controller wakes after its
    // fields are set, as from a template.
    DamageEffectController* Model(const std::vector<std::vector<std::shared_ptr<Render::Material>>>& renderers,
                                  const DamageEffectSettingsSO& settings = Settings()) {
        auto* go = tw.world().CreateGameObject("Model");
        go->SetActive(false);
        auto* c = go->AddComponent<DamageEffectController>();
        for (const auto& ms : renderers) {
            auto* r = tw.world().CreateGameObject("Mesh", go->transform())->AddComponent<Render::MeshRenderer>();
            r->SetSharedMaterials(ms);
            c->damageImpactMeshRenderers.emplace_back(r);
        }
        // The settings are copied into a new shared object, so a test may pass a local or the
        // default temporary.
        c->damageEffectSettings = std::make_shared<const DamageEffectSettingsSO>(settings);
        go->SetActive(true);
        return c;
    }
    static float ForceX(const Render::Material* m) { return m->GetVector(std::string_view("_StartForce")).x; }
};

TEST_F(DamageEffectControllerTest, OneHitPushesSpringsBackAndFadesItsFlash) {
    auto* c = Model({{Deformable()}});
    ASSERT_EQ(c->SlotCount(), 1u);
    Render::Material* m = c->SlotMaterial(0);
    c->PlayDamageEffect({1, 2, 3}, {2, 0, 0}, 50, Render::Color(0, 0, 0, 0));
    EXPECT_EQ(m->GetVector(std::string_view("_HitPoint")), glm::vec4(1, 2, 3, 0));
    EXPECT_FLOAT_EQ(m->GetFloat(std::string_view("_AttenuationRadius")), 1.5f);
    // The direction has length 2, yet the force is 0.6: maxOffset along the direction, times a
    // feedback of 1.
    EXPECT_EQ(c->LastStartForce(), glm::vec4(0.6f, 0, 0, 0));

    // Push over 0.125 s (three steps up to the force), the return from there to rest.
    const float f = 0.6f;
    // The peak appears twice because the return writes its own starting value one frame after the
    // push ends: 0, 0.3, 0.6 on the way out, then 0.6, 0.3, 0 on the way back.
    const std::vector<float> push = {0, 0.5f * f, f, f, 0.5f * f, 0, 0};
    std::vector<glm::vec4> colours;
    for (size_t frame = 0; frame < push.size(); ++frame) {
        EXPECT_NEAR(ForceX(m), push[frame], 1e-6f) << "frame " << frame;
        colours.push_back(m->GetVector(std::string_view("_HitColor")));
        tw.Step();
    }
    // The flash is the settings' colour (none was given) fading to black; no write at the end.
    EXPECT_EQ(colours[0], glm::vec4(1, 0, 0, 1));
    // Red is 1 - t / 0.25, so 0.75 at 0.0625 s and 0.25 at 0.1875 s. Frame 4 still holds 0.25,
    // since the routine ends there without writing black.
    EXPECT_NEAR(colours[1].x, 0.75f, 1e-6f);
    EXPECT_NEAR(colours[3].x, 0.25f, 1e-6f);
    EXPECT_NEAR(colours[4].x, 0.25f, 1e-6f);
    EXPECT_EQ(m->GetVector(std::string_view("_StartForce")), glm::vec4(0));
}

TEST_F(DamageEffectControllerTest, AGivenColourIsUsedAndASecondHitRestartsFromTheForceReached) {
    auto* c = Model({{Deformable()}});
    Render::Material* m = c->SlotMaterial(0);
    c->PlayDamageEffect({0, 0, 0}, {1, 0, 0}, 50, Render::Color(0, 0, 1, 1));
    EXPECT_EQ(m->GetVector(std::string_view("_HitColor")), glm::vec4(0, 0, 1, 1));
    tw.Step();
    ASSERT_NEAR(ForceX(m), 0.3f, 1e-6f);
    c->PlayDamageEffect({0, 0, 0}, {-1, 0, 0}, 50, Render::Color(0, 0, 0, 0));
    EXPECT_NEAR(ForceX(m), 0.3f, 1e-6f) << "the new push starts where the old one was";
    tw.Step();
    // Half of the new push is done, from 0.3 towards -0.6: 0.3 + 0.5 * (-0.9) = -0.15. Starting
    // over from zero would give -0.3.
    EXPECT_NEAR(ForceX(m), 0.3f + 0.5f * (-0.6f - 0.3f), 1e-6f);
}

TEST_F(DamageEffectControllerTest, DegenerateEasesJumpInsteadOfDividingByZero) {
    struct Case {
        const char* name;
        float toDuration;
        Curves::AnimationCurve toCurve;
        float expectedAtOnce;
    };
    Curves::AnimationCurve singleKey;
    singleKey.AddKey(0.5f, 1.0f);
    const Case cases[] = {
        {"zero push duration", 0.0f, Curves::AnimationCurve::Linear(0, 0, 1, 1), 0.6f},
        {"curve with one key time", 0.125f, singleKey, 0.6f},
    };
    for (const Case& k : cases) {
        auto s = Settings();
        s.toDuration = k.toDuration;
        s.toEaseCurve = k.toCurve;
        auto* c = Model({{Deformable()}}, s);
        Render::Material* m = c->SlotMaterial(0);
        c->PlayDamageEffect({0, 0, 0}, {1, 0, 0}, 10, Render::Color(0, 0, 0, 0));
        EXPECT_NEAR(ForceX(m), k.expectedAtOnce, 1e-6f) << k.name;
        // Ten steps are 0.625 s, well past the push and the return of at most 0.125 s each, so the
        // force must be back at zero afterwards.
        for (int i = 0; i < 10; ++i) {
            tw.Step();
            ASSERT_FALSE(std::isnan(ForceX(m))) << k.name;
        }
        EXPECT_EQ(m->GetVector(std::string_view("_StartForce")), glm::vec4(0)) << k.name;
    }
}

TEST_F(DamageEffectControllerTest, SlotsFollowMaterialsAndAMaterialWithoutForceOnlyFlashes) {
    auto plain = std::make_shared<Render::Material>("Standard");
    // 2 + 0 + 1 materials give slots 0 to 2 in renderer order, so the plain one is slot 2.
    auto* c = Model({{Deformable(), Deformable()}, {}, {plain}});
    ASSERT_EQ(c->SlotCount(), 3u);
    Render::Material* last = c->SlotMaterial(2);
    EXPECT_EQ(last->shaderName(), "Standard") << "the empty renderer adds no slot";
    c->PlayDamageEffect({4, 0, 0}, {1, 0, 0}, 10, Render::Color(0, 0, 0, 0));
    tw.Step(3);
    EXPECT_FALSE(last->HasProperty(std::string_view("_StartForce")));
    EXPECT_EQ(last->GetVector(std::string_view("_HitPoint")), glm::vec4(4, 0, 0, 0));
    EXPECT_LT(last->GetVector(std::string_view("_HitColor")).x, 1.0f) << "its flash fades";
    EXPECT_GT(ForceX(c->SlotMaterial(1)), 0.0f);
}

TEST_F(DamageEffectControllerTest, ShakeLengthAndItsWrites) {
    auto* c = Model({{Deformable()}});
    Render::Material* m = c->SlotMaterial(0);
    c->transform()->SetPosition({7, 0, 1});
    c->PlayShakeEffect(0);  // the settings' 0.125 s: steps at 0 and 0.0625
    EXPECT_EQ(m->GetVector(std::string_view("_HitPoint")), glm::vec4(7, 0, 1, 0));
    tw.Step();
    // The curve is read at elapsed seconds, not at a fraction of the duration: 0.0625 s gives
    // 0.0625, where a normalised time would give 0.5.
    EXPECT_NEAR(m->GetVector(std::string_view("_MeshOffset")).x, 0.0625f, 1e-6f);
    tw.Step(3);
    EXPECT_NEAR(m->GetVector(std::string_view("_MeshOffset")).x, 0.0625f, 1e-6f) << "the last value stays";

    // A fresh model is needed because the first one's material already has _MeshOffset. A negative
    // length still writes the radius but no offset.
    auto* d = Model({{Deformable()}});
    Render::Material* n = d->SlotMaterial(0);
    d->PlayShakeEffect(-1);
    tw.Step(2);
    EXPECT_FALSE(n->HasProperty(std::string_view("_MeshOffset")));
    EXPECT_FLOAT_EQ(n->GetFloat(std::string_view("_AttenuationRadius")), 1.5f);
}

}  // namespace
