/*
 * Maps each unit to its localisation key and resolves the label through HollTime.
 */
#include "core/time/TimeUnit.h"

#include "core/time/HollTime.h"

namespace Core {

const char* LabelKey(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::d: return "key_0399";
        case TimeUnit::h: return "key_0400";
        case TimeUnit::m: return "key_0401";
        case TimeUnit::s: return "key_0402";
        case TimeUnit::min: return "key_0403";
        case TimeUnit::sec: return "key_0404";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "";
}

std::string Label(TimeUnit unit) { return HollTime::Localize(LabelKey(unit)); }

}  // namespace Core
