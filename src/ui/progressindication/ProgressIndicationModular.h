/*
 * Fans one fraction out to a list of indicators, in list order and within the same call.
 */
#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Passes the fraction to several indicators.
class ProgressIndicationModular : public ProgressIndication {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<ProgressIndication>> progressIndications;

    void SetProgress(float fraction) override {
        for (const auto& p : progressIndications) {
            // Empty references are skipped. The list must not lead back to this object, or the
            // call recurses without end.
            if (auto* indication = p.Get()) indication->SetProgress(fraction);
        }
    }
};

}  // namespace Quillory::UI
