/*
 * Runs the bloom as a fixed run of blits: a threshold pass into the destination, passes down a
 * chain of ever smaller textures, passes back up, and a last pass that writes the destination
 * again. The chain is kept between calls and made anew only when out of date. Blits address
 * textures by name, so each level gets its own.
 */
#include "visuals/rendering/BloomFilter.h"

#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/render/RenderRecord.h"

namespace Quillory {

namespace {
std::string NameOf(const std::shared_ptr<Render::RenderTexture>& t) { return t ? t->name : std::string(); }
}  // namespace

BloomFilter::BloomFilter(std::string shader) : material_(std::make_shared<Render::Material>(std::move(shader))) {}

// Level k is the destination's size shifted right by k. A 512x256 destination with 8 iterations
// gives 256x128 down to 4x2, seven levels, because the eighth would be one pixel high.
void BloomFilter::Rebuild(const Render::RenderTexture& destination) {
    chain_.clear();
    for (int32_t k = 1; k <= iterations; ++k) {
        const int32_t w = destination.width >> k, h = destination.height >> k;
        if (w < 2 || h < 2) break;
        auto t = std::make_shared<Render::RenderTexture>(w, h, 0, destination.format);
        t->name = "BloomLevel" + std::to_string(k);
        t->wrapMode = destination.wrapMode;
        t->filterMode = Render::FilterMode::Bilinear;
        chain_.push_back(std::move(t));
    }
    builtIterations_ = iterations;
    dirty_ = false;
    ++rebuilds_;
}

void BloomFilter::Apply(const std::shared_ptr<Render::RenderTexture>& source, const std::shared_ptr<Render::RenderTexture>& destination,
                        glm::ivec2 size) {
    if (!destination) return;
    // size only triggers the rebuild; the levels take their dimensions from the destination
    // itself.
    if (dirty_ || size != lastSize_ || iterations != builtIterations_) Rebuild(*destination);
    lastSize_ = size;
    // With fewer than two levels there is no way back up, and the destination is left unwritten.
    if (chain_.size() < 2) return;
    // Threshold 0.6 and softKnee 0.7 give a knee of 0.42 and a curve of (0.18, 0.84, 0.595, 0).
    // The floor keeps 0.25 / knee finite when either setting is zero.
    const float knee = std::max(threshold * softKnee, 0.0001f);
    material_->SetFloat(std::string_view("_Threshold"), threshold);
    material_->SetVector(std::string_view("_Curve"), glm::vec4(threshold - knee, 2 * knee, 0.25f / knee, 0));
    Render::Graphics::Blit(NameOf(source), NameOf(destination), material_, 0);
    std::shared_ptr<Render::RenderTexture> read = destination;
    for (const auto& level : chain_) {
        material_->SetVector(std::string_view("_TexelSize"), glm::vec4(1.0f / static_cast<float>(read->width), 1.0f / static_cast<float>(read->height), 0, 0));
        Render::Graphics::Blit(NameOf(read), NameOf(level), material_, 1);
        read = level;
    }
    // read enters as the smallest level and equals chain_[i] on each turn, so the texel size is
    // that of the texture being sampled.
    for (size_t i = chain_.size() - 1; i > 0; --i) {
        material_->SetVector(std::string_view("_TexelSize"), glm::vec4(1.0f / static_cast<float>(read->width), 1.0f / static_cast<float>(read->height), 0, 0));
        Render::Graphics::Blit(NameOf(chain_[i]), NameOf(chain_[i - 1]), material_, 2);
        read = chain_[i - 1];
    }
    material_->SetFloat(std::string_view("_Intensity"), intensity);
    Render::Graphics::Blit(NameOf(chain_[0]), NameOf(destination), material_, 3);
}

void BloomFilter::Dispose() {
    chain_.clear();
    dirty_ = true;
}

}  // namespace Quillory
