/*
 * Fills the view's product points from the current offer, pairing points and products by index,
 * and binds the list of points by name.
 */
#include "economy/shopui/BigOfferView.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void BigOfferView::ShowProducts() {
    const auto offer = Offer();
    for (size_t i = 0; i < productsPoints.size(); ++i) {
        OfferProductPointView* point = productsPoints[i].Get();
        if (!point) continue;
        // With five points and three products, points 3 and 4 are switched off; products beyond
        // the last point are not shown.
        const bool has = offer && i < offer->ProductsList().size();
        point->gameObject()->SetActive(has);
        if (has) point->Show(offer->ProductsList()[i]);
    }
}

void BigOfferView::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<BigOfferView>("BigOfferView"))
        .Setter("productsPoints", UI::RefList(&BigOfferView::productsPoints));
}

}  // namespace Quillory
