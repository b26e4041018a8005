/*
 * Builds a small shadow-rendering rig around the game camera and rebuilds it when that camera is
 * lost and replaced. Update polls the camera and calls Build once a usable one is present. Build
 * removes the earlier rig, moves the shadow casters to their own layer, adds masked copies of the
 * grounds, then creates the display plane, the texture and the camera that fills it. The built_
 * flag links the two methods.
 */
#include "visuals/rendering/ShadowsManager.h"

#include <algorithm>

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshFilter.h"
#include "visuals/rendering/CameraSync.h"
#include "visuals/rendering/MessageReciever.h"

namespace Quillory {

void ShadowsManager::Register(Engine::ComponentRegistry& registry) {
    // Makes a setter for either material member, so both load by name through the same code.
    auto material = [](std::shared_ptr<Render::Material> ShadowsManager::*member) {
        return [member](ShadowsManager& s, const Engine::Json& j) { s.*member = Render::MaterialLibrary::Load(j.get<std::string>()); };
    };
    registry.Register<ShadowsManager>("ShadowsManager")
        .Reference("camera", &ShadowsManager::camera)
        .Field("shadowLightmap", &ShadowsManager::shadowLightmap)
        .Field("shadowTexture", &ShadowsManager::shadowTexture)
        .Field("shadowLightmapRT", &ShadowsManager::shadowLightmapRT)
        .Setter("shadowsRenderMat", material(&ShadowsManager::shadowsRenderMat))
        .Setter("groundMaskMat", material(&ShadowsManager::groundMaskMat));
}

void ShadowsManager::Update() {
    if (Engine::Time::frameCount() % 10 != 0) return;
    const Render::Camera* cam = camera.Get();
    if (!cam || !cam->gameObject()->activeInHierarchy() || !cam->enabled()) {
        // Marks the rig as stale and adopts the player camera if there is one. Building waits for
        // a later check, ten frames on at the earliest, once the adopted camera passes the same
        // tests.
        built_ = false;
        const Match::PlayerCameraController* controller = Match::PlayerCameraController::instance();
        if (controller && controller->camera) camera = controller->camera;
        return;
    }
    if (!built_) Build();
}

void ShadowsManager::Build() {
    Render::Camera* game = camera.Get();
    if (!game) return;
    Engine::World* w = world();
    shadowBakes.clear();
    // The old plane and camera are destroyed at once, so they do not coexist with their
    // successors.
    if (plane_) w->DestroyImmediate(plane_.Get());
    if (cameraObject_) w->DestroyImmediate(cameraObject_.Get());
    texture_.reset();
    // The ground masks of a previous build go too, or every rebuild would add another set.
    for (const auto& copy : groundCopies_) {
        if (copy) w->DestroyImmediate(copy.Get());
    }
    groundCopies_.clear();

    const int32_t shadowsLayer = Engine::LayerMask::NameToLayer("Shadows");
    const int32_t groundsLayer = Engine::LayerMask::NameToLayer("Grounds");
    // One instanced material is shared by all casters.
    auto casterMaterial = std::make_shared<Render::Material>(shadowLightmapRT);
    casterMaterial->enableInstancing = true;

    std::vector<Engine::GameObject*> grounds;
    // Iterates over a copy of the root list, so changes to the world's own list cannot invalidate
    // the loop.
    for (auto* root : std::vector<Engine::GameObject*>(w->RootObjects())) {
        for (auto* r : root->GetComponentsInChildren<Render::MeshRenderer>()) {
            for (const auto& m : r->sharedMaterials()) {
                if (!m || shadowLightmap.empty() || m->shaderName() != shadowLightmap) continue;
                if (std::find(shadowBakes.begin(), shadowBakes.end(), r) != shadowBakes.end()) continue;
                shadowBakes.emplace_back(r);
                r->gameObject()->SetLayer(shadowsLayer);
                r->SetSharedMaterial(casterMaterial);
                // One matching material is enough; SetSharedMaterial has just replaced what this
                // loop was reading.
                break;
            }
        }
        // An explicit stack visits the root and all its descendants without recursion.
        std::vector<Engine::Transform*> stack{root->transform()};
        while (!stack.empty()) {
            Engine::Transform* t = stack.back();
            stack.pop_back();
            // A negative number means the layer does not exist, and then no ground is collected.
            if (groundsLayer >= 0 && t->gameObject()->layer() == groundsLayer) grounds.push_back(t->gameObject());
            for (auto* c : t->children()) stack.push_back(c);
        }
    }
    for (auto* ground : grounds) {
        // Copies are made only after the walk, so the hierarchy does not grow while it is being
        // traversed. The same parent and local transform place each copy exactly over its ground.
        Engine::GameObject* copy = Engine::GameObject::Create(ground->name(), ground->transform()->parent());
        copy->transform()->SetLocalPosition(ground->transform()->localPosition());
        copy->transform()->SetLocalRotation(ground->transform()->localRotation());
        copy->transform()->SetLocalScale(ground->transform()->localScale());
        copy->SetLayer(shadowsLayer);
        if (auto* f = ground->GetComponent<Render::MeshFilter>()) copy->AddComponent<Render::MeshFilter>()->sharedMesh = f->sharedMesh;
        // Only the presence of a renderer matters; the copy gets the mask material in place of the
        // ground's own.
        if (auto* r = ground->GetComponent<Render::MeshRenderer>()) {
            (void)r;
            copy->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(groundMaskMat);
        }
        groundCopies_.emplace_back(copy);
    }

    // Starts inverted so that the first vertex sets both corners. This works for world coordinates
    // within 100000 of the origin.
    glm::vec3 lo(100000), hi(-100000);
    for (const auto& r : shadowBakes) {
        auto* f = r ? r->GetComponent<Render::MeshFilter>() : nullptr;
        if (!f || !f->sharedMesh) continue;
        for (const auto& v : f->sharedMesh->vertices) {
            // Vertices are measured in world space because the casters have different transforms.
            const glm::vec3 p = f->transform()->TransformPoint(v);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // Without a shadow caster the box stays inverted: no plane of negative size.
    if (lo.x <= hi.x) {
        Engine::GameObject* plane = Engine::GameObject::Create("ShadowsRenderPlane");
        plane->AddComponent<Render::MeshFilter>()->sharedMesh = plane1;
        plane->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(shadowsRenderMat);
        // Casters spanning (-10, 0, -5) to (30, 2, 15) give position (-10, 0, -5) and scale (40,
        // 2, 20). The height is fixed at 0 whatever lo.y is.
        plane->transform()->SetPosition({lo.x, 0, lo.z});
        plane->transform()->SetLocalScale(hi - lo);
        plane_ = plane;
    }

    texture_ = std::make_shared<Render::RenderTexture>(1024, 1024, 24, Render::RenderTextureFormat::R8);
    texture_->name = "ShadowsTexture";
    // The material refers to the texture by name, so the name has to be set first.
    if (shadowsRenderMat) shadowsRenderMat->SetTexture(std::string_view("_ShadowsTex"), texture_->name);

    Engine::GameObject* camObject = Engine::GameObject::Create("ShadowsRenderCamera");
    auto* shadowCam = camObject->AddComponent<Render::Camera>();
    shadowCam->SetOrthographic(true);
    shadowCam->SetOrthographicSize(game->orthographicSize());
    shadowCam->SetTargetTexture(texture_);
    // Clearing to black leaves zero wherever nothing is drawn.
    shadowCam->clearFlags = Render::CameraClearFlags::SolidColor;
    shadowCam->backgroundColor = Render::Color::Black();
    shadowCam->allowMSAA = false;
    shadowCam->allowHDR = false;
    // Lets a sender with this address switch the shadow camera off; receivers elsewhere with the
    // same address react to the same message.
    auto* receiver = camObject->AddComponent<MessageReciever>();
    receiver->address = "DisablePlayerCamera";
    receiver->runtimeActions = RuntimeActions::DisableCamera;
    camObject->AddComponent<CameraSync>()->targetCamera = game;
    // A bit mask with only the shadow layer: layer 9 would give 1 << 9 = 512. Without that layer
    // the camera draws nothing.
    shadowCam->cullingMask = shadowsLayer >= 0 ? (1 << shadowsLayer) : 0;
    // Clears bits 14 and 15, then sets 15 again, so a full mask 0xFFFFFFFF becomes 0xFFFFBFFF.
    // These bits are fixed here and do not follow the layer names looked up above.
    game->cullingMask = (game->cullingMask & ~0xC000) | 0x8000;
    cameraObject_ = camObject;
    // Set last, so Update stops calling Build only after the whole rig exists.
    built_ = true;
}

}  // namespace Quillory
