#pragma once
#include "progress/catalog/OfferType.h"

namespace Quillory {

// A source of shop offers, by its offer type.
class BaseOffersController {
public:
    explicit BaseOffersController(OfferType type) : type_(type) {}
    virtual ~BaseOffersController() = default;
    OfferType Type() const { return type_; }

private:
    OfferType type_;
};

}  // namespace Quillory
