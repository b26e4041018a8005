/*
 * Holds the ordered segments and the count currently shown. Awake hides every segment and derives
 * the share of each, so it should run before the first progress call.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/progressindication/ProgressIndication.h"
#include "ui/progressindication/ProgressIndicationsSegment.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Shows as many segments as the fraction covers.
class ProgressIndicationSegments : public ProgressIndication {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<ProgressIndicationsSegment>> segments;

    int32_t shownCount() const { return shown_; }
    void Awake() override;
    void SetProgress(float fraction) override;

private:
    void SetSegment(int32_t i, bool on);
    // Computed once in Awake; a later change to the list's size does not update it.
    float perSegment_ = 1.0f;
    int32_t shown_ = 0;
};

}  // namespace Quillory::UI
