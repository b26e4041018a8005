/*
 * Relays the marks announced by gem generators to an animator. Both events end in the same
 * handler, because the raised string itself names the trigger to set.
 */
#include "ui/progressindication/ProgressGemIndicatorListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/progressindication/ProgressIndicationGemsGenerator.h"

namespace Quillory::UI {

void ProgressGemIndicatorListener::Awake() {
    startToken_ = ProgressIndicationGemsGenerator::StartReached().Add([this](const std::string& t) { OnReached(t); }).Detach();
    // The lambda captures this, so the token has to be kept until OnDestroy removes the handler;
    // otherwise the event would call into a destroyed object.
    endToken_ = ProgressIndicationGemsGenerator::EndReached().Add([this](const std::string& t) { OnReached(t); }).Detach();
}

void ProgressGemIndicatorListener::OnDestroy() {
    ProgressIndicationGemsGenerator::StartReached().Remove(startToken_);
    ProgressIndicationGemsGenerator::EndReached().Remove(endToken_);
}

void ProgressGemIndicatorListener::OnReached(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void ProgressGemIndicatorListener::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressGemIndicatorListener>("ProgressGemIndicatorListener")
        .Reference("animator", &ProgressGemIndicatorListener::animator);
}

}  // namespace Quillory::UI
