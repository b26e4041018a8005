/*
 * Builds the line, for example "[Shop] :: Cart opened" for prefix Cart.
 */
#include "core/logging/PrefixedLogger.h"

namespace Quillory {

std::string PrefixedLogger::Line(const Engine::FormatArg& m) const {
    return Engine::Format("[{0}] :: {1} {2}", FeatureName(), prefix_, m.ToString());
}

}  // namespace Quillory
