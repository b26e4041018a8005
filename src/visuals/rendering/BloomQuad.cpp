/*
 * Turns one camera's view into a bloom texture on each drawn frame and hands it to the material of
 * a quad. Update borrows two temporary textures, renders the camera into the first, filters that
 * into the second and passes the second's name to the display material. The first goes back at
 * once, the second in LateUpdate. Setup is retried from Update until both shader names are
 * present.
 */
#include "visuals/rendering/BloomQuad.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "visuals/rendering/BloomTextureFormat.h"
#include "visuals/rendering/RenderTextureUtils.h"
#include "visuals/rendering/TextureField.h"

namespace Quillory {

void BloomQuad::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BloomQuad>("BloomQuad")
        .Reference("mainCamera", &BloomQuad::mainCamera)
        .Field("layerMask", &BloomQuad::layerMask)
        .Field("bloomShader", &BloomQuad::bloomShader)
        .Field("displayShader", &BloomQuad::displayShader)
        .Setter("noise", [](BloomQuad& b, const Engine::Json& j) { b.noise = TextureFromJson(j); })
        .Field("resolution", &BloomQuad::resolution)
        .Field("iterations", &BloomQuad::iterations)
        .Field("intensity", &BloomQuad::intensity)
        .Field("threshold", &BloomQuad::threshold)
        .Field("softKnee", &BloomQuad::softKnee);
}

void BloomQuad::TryInitialise() {
    // Both names are needed before anything is built, and after success the early return keeps the
    // mesh and material from being made twice. A displayShader changed later therefore has no
    // effect.
    if (initialised_ || bloomShader.empty() || displayShader.empty()) return;
    displayMaterial_ = std::make_shared<Render::Material>(displayShader);
    if (auto* r = GetComponent<Render::MeshRenderer>()) r->SetSharedMaterial(displayMaterial_);
    quad_ = std::make_shared<Render::Mesh>();
    quad_->name = "BloomQuad";
    quad_->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    quad_->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way,
    // counter-clockwise with x right and y up. Reversing just one would make the two halves face
    // opposite ways.
    quad_->triangles = {2, 1, 0, 0, 3, 2};
    quad_->RecalculateBounds();
    if (auto* f = GetComponent<Render::MeshFilter>()) f->sharedMesh = quad_;
    initialised_ = true;
}

void BloomQuad::Update() {
    TryInitialise();
    // The bloom only feeds what a camera shows, and each drawn frame renders it afresh from the
    // scene: an undrawn frame has nothing to keep.
    if (!Render::FrameDrawing::Drawing()) return;
    Render::Camera* camera = mainCamera.Get();
    if (!initialised_ || !camera) return;
    // The filter takes bloomShader at the first drawn update that has a camera and keeps it from
    // then on; the numeric settings below are copied every time.
    if (!filter_) filter_.emplace(bloomShader);
    if (filter_->iterations != iterations) filter_->MarkForRebuild();
    filter_->iterations = iterations;
    filter_->intensity = intensity;
    filter_->threshold = threshold;
    filter_->softKnee = softKnee;

    const glm::ivec2 size = RenderTextureUtils::GetScreenResolution(resolution);
    auto make = [&](const char* name) {
        auto t = Render::RenderTexture::GetTemporary(size.x, size.y, 0, BloomTextureFormat::argbHalf());
        t->name = name;
        t->filterMode = Render::FilterMode::Bilinear;
        t->wrapMode = Render::TextureWrapMode::Clamp;
        return t;
    };
    auto source = make("BloomSource");
    output_ = make("BloomOutput");

    // The camera is borrowed, so its mask and target are saved here and put back straight after
    // the render.
    const int32_t mask = camera->cullingMask;
    const auto target = camera->targetTexture();
    // XOR flips the chosen layers instead of just hiding them: mask 0111 with layerMask 0100
    // renders 0011, but mask 0011 with the same layerMask renders 0111.
    camera->cullingMask = mask ^ layerMask;
    camera->SetTargetTexture(source);
    camera->Render();
    camera->cullingMask = mask;
    camera->SetTargetTexture(target);

    filter_->Apply(source, output_, size);
    displayMaterial_->SetTexture(std::string_view("_BloomTex"), output_->name);
    displayMaterial_->SetTexture(std::string_view("_NoiseTex"), noise ? noise->name : std::string());
    const glm::vec2 scale = RenderTextureUtils::GetTextureScreenScale(noise);
    displayMaterial_->SetVector(std::string_view("_NoiseTexScale"), glm::vec4(scale, 0, 0));
    // source can go back only now, after Apply has recorded the blit that reads it.
    Render::RenderTexture::ReleaseTemporary(source);
}

void BloomQuad::LateUpdate() {
    Render::RenderTexture::ReleaseTemporary(output_);
    output_.reset();
}

void BloomQuad::OnDestroy() {
    if (filter_) filter_->Dispose();
    // Covers destruction between Update and LateUpdate, while the output is still borrowed.
    Render::RenderTexture::ReleaseTemporary(output_);
    output_.reset();
    displayMaterial_.reset();
    quad_.reset();
}

}  // namespace Quillory
