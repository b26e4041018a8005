/*
 * Builds the line, for example "[Shop] :: opened" for feature Shop.
 */
#include "core/logging/FeatureLogger.h"

namespace Core {

std::string FeatureLogger::Line(const Engine::FormatArg& m) const {
    return Engine::Format("[{0}] :: {1}", FeatureName(), m.ToString());
}

}  // namespace Core
