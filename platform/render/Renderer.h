#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace Render {

// Base of everything drawn: materials, sorting, property block and bounds.
class Renderer : public Engine::Behaviour {
public:
    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // This renderer's own copy of the first material, made on first use (further calls return it).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    std::vector<std::shared_ptr<Material>> materials();
    // The same own copies as materials(), read in place: for code that sets them every frame.
    const std::vector<std::shared_ptr<Material>>& ownMaterials();

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return block_ != nullptr; }

    int32_t sortingOrder = 0;
    int32_t lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};
    std::string sortingLayerName = "Default";

    // World-space box around what is drawn.
    virtual Bounds bounds() const;
    // Box in the object's own space: the mesh filter's mesh bounds, else the set local bounds.
    virtual Bounds localBounds() const;
    void SetLocalBounds(const Bounds& b) { localBounds_ = b; }

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    std::vector<bool> owned_;  // per slot: the material is this renderer's own copy
    // Every slot that holds a material holds an own copy: until the slots are set again, the
    // copies need no look.
    bool allOwned_ = false;
    // Held only while it sets something: few renderers have one, and an empty block is three maps.
    std::unique_ptr<MaterialPropertyBlock> block_;
    std::optional<Bounds> localBounds_;
};

}  // namespace Render
