/*
 * Gathers the materials of a grass object once after a delay, stores the camera distance and
 * writes the render queue the manager hands in. Enabling and disabling add and remove the object
 * at the manager, whose passes call UpdateRenderQueues. Apart from that, trigger calls fade the
 * tint of the listed skinned meshes, with tint_ keeping repeated calls from starting the same fade
 * again.
 */
#include "match/world/grass/GrassCutterController.h"

#include "match/world/grass/GrassController.h"
#include "match/world/grass/GrassCutterManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "ui/RefList.h"

namespace Quillory::Match {

namespace {
constexpr std::string_view kTint = "_ColorTint";

// Anything but an array of three or more numbers gives a default colour; three numbers get alpha
// 1, so [0.2, 0.5, 0.1] becomes (0.2, 0.5, 0.1, 1).
Render::Color ReadColor(const Engine::Json& j) {
    if (!j.is_array() || j.size() < 3) return {};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}
}  // namespace

void GrassCutterController::Register(Engine::ComponentRegistry& registry) {
    using C = GrassCutterController;
    registry.Register<C>("GrassCutterController")
        .Setter("meshRenderers", Quillory::UI::RefList(&C::meshRenderers))
        .Setter("playerSkinnedMeshRenderers", Quillory::UI::RefList(&C::playerSkinnedMeshRenderers))
        .Setter("origColor", [](C& c, const Engine::Json& j) { c.origColor = ReadColor(j); })
        .Setter("inGrassColor", [](C& c, const Engine::Json& j) { c.inGrassColor = ReadColor(j); });
}

void GrassCutterController::Awake() {
    manager_ = world()->FindObjectOfType<GrassCutterManager>();
    camera_ = Render::Camera::main();
    tint_ = GrassTintState::Default;
    StartCoroutine(Gather());
}

Engine::Routine GrassCutterController::Gather() {
    co_await Engine::WaitForSeconds(kGatherDelay);
    // Until this point the list is empty, so a manager pass stores the distance but sets no queue.
    materials_.clear();
    for (const auto& r : meshRenderers) {
        if (Render::MeshRenderer* m = r.Get()) {
            for (auto& mat : m->materials()) materials_.push_back(mat);
        }
    }
    if (Render::Camera* main = Render::Camera::main()) camera_ = main;
    if (auto* any = world()->FindObjectOfType<Render::Camera>()) camera_ = any;
}

void GrassCutterController::OnEnable() {
    // Looks again for a manager that Awake did not find.
    if (!manager_) manager_ = world()->FindObjectOfType<GrassCutterManager>();
    if (GrassCutterManager* m = manager_.Get()) m->Add(*this);
}

void GrassCutterController::OnDisable() {
    if (GrassCutterManager* m = manager_.Get()) m->Remove(*this);
}

void GrassCutterController::UpdateRenderQueues(int32_t queue) {
    Render::Camera* cam = camera_.Get();
    // Without a camera both the old distance and the old queues stay.
    if (!cam) return;
    distanceToCamera = glm::distance(transform()->position(), cam->transform()->position());
    for (auto& m : materials_) m->renderQueue = queue;
}

bool GrassCutterController::IsGrass(Engine::Collider* other) {
    return other && other->GetComponent<GrassController>() != nullptr;
}

void GrassCutterController::OnTriggerStay(Engine::Collider* other) {
    // Stay calls repeat while the colliders touch; the state check lets just the first one start a
    // fade.
    if (!IsGrass(other) || tint_ == GrassTintState::InGrass) return;
    // The running fade must end first, or two routines would write the same tint in one frame.
    StopCoroutine(tintRoutine_);
    tintRoutine_ = StartCoroutine(Tint(inGrassColor));
    tint_ = GrassTintState::InGrass;
}

void GrassCutterController::OnTriggerExit(Engine::Collider* other) {
    // With two overlapping grass colliders, leaving one starts the fade back, and the next stay
    // call from the other turns it round.
    if (!IsGrass(other) || tint_ == GrassTintState::OutGrass) return;
    StopCoroutine(tintRoutine_);
    tintRoutine_ = StartCoroutine(Tint(origColor));
    tint_ = GrassTintState::OutGrass;
}

Engine::Routine GrassCutterController::Tint(Render::Color to) {
    std::vector<std::shared_ptr<Render::Material>> mats;
    std::vector<Render::Color> from;
    for (const auto& r : playerSkinnedMeshRenderers) {
        Render::SkinnedMeshRenderer* s = r.Get();
        // The shared material is changed, so other renderers using it take the tint too.
        if (auto m = s ? s->sharedMaterial() : nullptr) {
            mats.push_back(m);
            // Starting from the current tint lets an interrupted fade turn round without a jump.
            from.push_back(m->GetColor(kTint));
        }
    }
    float t = 0.0f;
    while (t < kTintTime) {
        // At t = 0.25 of 0.5 seconds the factor is 0.5, halfway between the two colours.
        for (size_t i = 0; i < mats.size(); ++i) mats[i]->SetColor(kTint, Render::Color::Lerp(from[i], to, t / kTintTime));
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
    }
    // The last step in the loop stays below factor 1, so the exact target is set here.
    for (auto& m : mats) m->SetColor(kTint, to);
}

}  // namespace Quillory::Match
