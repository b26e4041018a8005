/*
 * Reads a 32-bit integer from the utility dictionary under its key number, with the default as the
 * fallback.
 */
#pragma once
#include <cstdint>

#include "progress/slots/UtilityProgressValue.h"

namespace Quillory {

class ProgressIntValue : public UtilityProgressValue<int32_t> {
public:
    using UtilityProgressValue::UtilityProgressValue;

protected:
    int32_t Load() override { return UtilityValues::Dictionary().GetInt(KeyNumber(), DefaultValue()); }
};

}  // namespace Quillory
