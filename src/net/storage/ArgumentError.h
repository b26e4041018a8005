#pragma once
#include <stdexcept>
#include <string>

namespace Quillory {

// A caller passed an argument the store cannot use; names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Quillory
