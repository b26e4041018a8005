/*
 * Turns a click on one star into a call on the review window, which in turn calls SetLit on the
 * stars to show the choice.
 */
#include "lobby/StarReview.h"

#include "lobby/ReviewHUDWindow.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Lobby {

void StarReview::Start() {
    // The index is zero-based and the label counts from one: index 0 shows "1".
    if (auto* l = lbNumStar.Get()) l->SetText(std::to_string(numOrderStar + 1));
}

void StarReview::SetLit(bool lit) {
    if (auto* go = objActiveStar.Get()) go->SetActive(lit);
}

void StarReview::OnClick() {
    // The window can be null if its template fails to load, and the click is dropped then.
    if (auto* w = ReviewHUDWindow::Instance()) w->OnStarClicked(numOrderStar);
}

bool StarReview::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void StarReview::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StarReview>("StarReview")
        .Field("numOrderStar", &StarReview::numOrderStar)
        .Reference("lbNumStar", &StarReview::lbNumStar)
        .Reference("objActiveStar", &StarReview::objActiveStar)
        .Reference("objFonStar", &StarReview::objFonStar);
}

}  // namespace Quillory::Lobby
