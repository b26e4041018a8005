/*
 * Registers the big view, adding its point list to the fields BindFields shares.
 */
#include "economy/shopui/ShopBigOfferView.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void ShopBigOfferView::Register(Engine::ComponentRegistry& registry) {
    // The cast makes the inherited member a member pointer of the registered type.
    BindFields(registry.Register<ShopBigOfferView>("ShopBigOfferView"))
        .Setter("productsPoints", UI::RefList(static_cast<std::vector<Engine::Ref<OfferProductPointView>> ShopBigOfferView::*>(
                                      &BigOfferView::productsPoints)));
}

}  // namespace Quillory
