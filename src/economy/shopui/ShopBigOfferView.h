#pragma once
#include "economy/shopui/BigOfferView.h"

namespace Quillory {

// The shop's big view of a calendar or fast offer, made from the offer's template.
class ShopBigOfferView : public BigOfferView {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
