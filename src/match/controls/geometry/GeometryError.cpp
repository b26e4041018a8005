/*
 * Builds the what() text before moving the strings into the fields, e.g. "Length (points)".
 */
#include "match/controls/geometry/GeometryError.h"

namespace Geometry {

GeometryError::GeometryError(Kind kind, std::string name, std::string detail)
    : std::logic_error(detail.empty() ? name : detail + " (" + name + ")"),
      kind_(kind),
      name_(std::move(name)),
      detail_(std::move(detail)) {}

}  // namespace Geometry
