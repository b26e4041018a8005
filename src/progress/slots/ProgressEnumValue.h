#pragma once
#include <cstdint>
#include <type_traits>

#include "progress/slots/UtilityProgressValue.h"

namespace Quillory {

// An enumeration kept as its integer; any integer reads back, declared or not.
template <class TEnum>
class ProgressEnumValue : public UtilityProgressValue<TEnum> {
public:
    using UtilityProgressValue<TEnum>::UtilityProgressValue;

protected:
    TEnum Load() override {
        return static_cast<TEnum>(
            UtilityValues::Dictionary().GetInt(this->KeyNumber(), static_cast<int32_t>(this->DefaultValue())));
    }
    Engine::Json ToEntry(const TEnum& value) const override { return Engine::Json(static_cast<int32_t>(value)); }
};

}  // namespace Quillory
