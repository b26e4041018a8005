#include "platform/services/SdkEvent.h"

namespace Services {

std::string Describe(const SdkEvent& event) {
    std::string out = event.name;
    if (!event.withParameters) return out;
    out += " {";
    for (size_t i = 0; i < event.parameters.size(); ++i) {
        if (i > 0) out += ", ";
        out += event.parameters[i].first + ": " + event.parameters[i].second;
    }
    return out + "}";
}

}  // namespace Services
