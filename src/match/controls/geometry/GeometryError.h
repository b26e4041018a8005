#pragma once
#include <stdexcept>
#include <string>

namespace Geometry {

// The argument and state errors of the shapes, each naming the offending parameter or property.
class GeometryError : public std::logic_error {
public:
    enum class Kind { ArgumentOutOfRange, ArgumentNull, Argument, InvalidOperation };

    GeometryError(Kind kind, std::string name, std::string detail = {});

    Kind kind() const { return kind_; }
    // The parameter (or, for an invalid operation, the property) the error names.
    const std::string& name() const { return name_; }
    // A second name some errors carry ("Length" for a too-short array).
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::string name_;
    std::string detail_;
};

}  // namespace Geometry
