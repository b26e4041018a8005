/*
 * Holds the bloom's settings, its material and its texture chain; callers write the public
 * settings and then call Apply, which reads them afresh each time.
 */
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace Quillory {

// A soft-knee threshold bloom: a halving down-sampling chain and the way back up, as blits of the
// null renderer's record.
class BloomFilter {
public:
    explicit BloomFilter(std::string shader);

    int32_t iterations = 8;
    float intensity = 0.8f;
    float threshold = 0.6f;
    float softKnee = 0.7f;

    void Apply(const std::shared_ptr<Render::RenderTexture>& source, const std::shared_ptr<Render::RenderTexture>& destination,
               glm::ivec2 size);
    // Needed when the destination's format or wrap mode changes at an unchanged size, since Apply
    // compares only size and iterations.
    void MarkForRebuild() { dirty_ = true; }
    void Dispose();

    const std::vector<std::shared_ptr<Render::RenderTexture>>& chain() const { return chain_; }
    const std::shared_ptr<Render::Material>& material() const { return material_; }
    int32_t rebuilds() const { return rebuilds_; }

private:
    void Rebuild(const Render::RenderTexture& destination);

    std::shared_ptr<Render::Material> material_;
    std::vector<std::shared_ptr<Render::RenderTexture>> chain_;
    glm::ivec2 lastSize_{-1, -1};
    // The iterations asked for, not the chain's length, which can be shorter. Comparing against
    // the length would rebuild a small destination's chain on every Apply.
    int32_t builtIterations_ = -1;
    bool dirty_ = true;
    int32_t rebuilds_ = 0;
};

}  // namespace Quillory
