#pragma once
#include <vector>

#include "economy/shopui/OfferProductPointView.h"
#include "economy/shopui/OfferView.h"

namespace Quillory {

// An offer view that lists its products, one point each.
class BigOfferView : public OfferView {
public:
    static void Register(Engine::ComponentRegistry& registry);
    std::vector<Engine::Ref<OfferProductPointView>> productsPoints;

protected:
    void ShowProducts() override;
};

}  // namespace Quillory
