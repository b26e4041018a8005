/*
 * Reads a received call's arguments with checks, so a receiver can take what a peer sent without
 * testing it first. At does the bounds check that the typed reads go through, and the Finite reads
 * add a test for NaN and infinities on top.
 */
#include "platform/realtime/RealtimeArgs.h"

#include <cmath>

namespace Realtime {

const RealtimeValue& RealtimeArgs::At(size_t i) const {
    const RealtimeList& values = Values();
    if (i >= values.size()) {
        throw RealtimeValueError("argument " + std::to_string(i) + " missing (" + std::to_string(values.size()) +
                                 " given)");
    }
    return values[i];
}

bool RealtimeArgs::StartsWith(std::initializer_list<ValueType> shape) const {
    const RealtimeList& values = Values();
    // Tested first, since the loop indexes the list without a bounds check of its own.
    if (shape.size() > values.size()) return false;
    size_t i = 0;
    for (ValueType t : shape) {
        if (!values[i++].Is(t)) return false;
    }
    return true;
}

bool RealtimeArgs::Matches(std::initializer_list<ValueType> shape) const {
    // For a list of three values, a fitting shape of two passes StartsWith but fails here.
    return shape.size() == Values().size() && StartsWith(shape);
}

namespace {

void RequireFinite(bool finite, size_t i) {
    if (!finite) throw RealtimeValueError("argument " + std::to_string(i) + " is not a finite number");
}

}  // namespace

float RealtimeArgs::FiniteFloat(size_t i) const {
    const float v = Float(i);
    RequireFinite(std::isfinite(v), i);
    return v;
}

glm::vec3 RealtimeArgs::FiniteVector3(size_t i) const {
    const glm::vec3 v = Vector3(i);
    RequireFinite(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z), i);
    return v;
}

glm::quat RealtimeArgs::FiniteQuaternion(size_t i) const {
    const glm::quat q = Quaternion(i);
    RequireFinite(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w), i);
    return q;
}

}  // namespace Realtime
