/*
 * Reads a 64-bit integer from the utility dictionary through GetLong, with the default value as
 * the fallback.
 */
#pragma once
#include <cstdint>

#include "progress/slots/UtilityProgressValue.h"

namespace Quillory {

class ProgressLongValue : public UtilityProgressValue<int64_t> {
public:
    using UtilityProgressValue::UtilityProgressValue;

protected:
    int64_t Load() override { return UtilityValues::Dictionary().GetLong(KeyNumber(), DefaultValue()); }
};

}  // namespace Quillory
