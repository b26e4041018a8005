#include "platform/realtime/RealtimeArgs.h"

namespace Realtime {

const RealtimeValue& RealtimeArgs::At(size_t i) const {
    if (i >= values_.size()) {
        throw RealtimeValueError("argument " + std::to_string(i) + " missing (" + std::to_string(values_.size()) +
                                 " given)");
    }
    return values_[i];
}

bool RealtimeArgs::StartsWith(std::initializer_list<ValueType> shape) const {
    if (shape.size() > values_.size()) return false;
    size_t i = 0;
    for (ValueType t : shape) {
        if (!values_[i++].Is(t)) return false;
    }
    return true;
}

bool RealtimeArgs::Matches(std::initializer_list<ValueType> shape) const {
    return shape.size() == values_.size() && StartsWith(shape);
}

}  // namespace Realtime
