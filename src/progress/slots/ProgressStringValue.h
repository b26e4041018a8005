/*
 * Reads a text from the utility dictionary under its key number through GetString, with the
 * default value as the fallback.
 */
#pragma once
#include <string>

#include "progress/slots/UtilityProgressValue.h"

namespace Quillory {

class ProgressStringValue : public UtilityProgressValue<std::string> {
public:
    using UtilityProgressValue::UtilityProgressValue;

protected:
    std::string Load() override { return UtilityValues::Dictionary().GetString(KeyNumber(), DefaultValue()); }
};

}  // namespace Quillory
