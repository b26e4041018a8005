/*
 * Keeps a renderer's material slots, optional property block and bounds. Shared materials stay
 * shared until material() or ownMaterials() swaps them for private copies, which later reads
 * return until a setter puts shared ones back. The slot list and owned_ must keep the same length,
 * since both are indexed together.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshFilter.h"

namespace Render {

// An empty block frees the storage, so HasPropertyBlock() turns false; otherwise an existing
// allocation is reused.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block.isEmpty()) {
        block_.reset();
    } else if (block_) {
        *block_ = block;
    } else {
        block_ = std::make_unique<MaterialPropertyBlock>(block);
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    if (block_) {
        out = *block_;
    } else {
        // Clears the caller's block so that no values from an earlier use remain.
        out.Clear();
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        sharedMaterials_[0] = std::move(m);
        owned_[0] = false;
    }
    // Makes the next ownMaterials() scan again; copies in other slots keep their owned_ flag and
    // are not copied twice.
    allOwned_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    sharedMaterials_ = std::move(ms);
    owned_.assign(sharedMaterials_.size(), false);
    allOwned_ = false;
}

// Copies all the filled slots, not just the first, unless the first is missing.
std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials_.empty() || !sharedMaterials_[0]) return nullptr;
    return materials()[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() { return ownMaterials(); }

const std::vector<std::shared_ptr<Material>>& Renderer::ownMaterials() {
    if (allOwned_) return sharedMaterials_;
    for (size_t i = 0; i < sharedMaterials_.size(); ++i) {
        // Null slots are passed over and stay null.
        if (owned_[i] || !sharedMaterials_[i]) continue;
        auto copy = std::make_shared<Material>(*sharedMaterials_[i]);
        copy->SetName(copy->name() + " (Instance)");
        sharedMaterials_[i] = std::move(copy);
        owned_[i] = true;
    }
    allOwned_ = true;
    return sharedMaterials_;
}

Bounds Renderer::localBounds() const {
    if (auto* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh) return filter->sharedMesh->bounds();
    return localBounds_.value_or(Bounds());
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }

}  // namespace Render
