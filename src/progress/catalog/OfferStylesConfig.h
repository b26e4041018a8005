#pragma once
#include <string>

#include "progress/catalog/OfferStyleRecord.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

// The offer styles by style key: {"parameters": {key: style record}}.
class OfferStylesConfig : public ConfigTable<std::string, OfferStyleRecord> {
  public:
    std::string TypeName() const override { return "OfferStylesConfig"; }
};

}  // namespace Quillory
