#pragma once
#include <stdexcept>
#include <string>

namespace Quillory::Analytics {

// A required argument was not given; names the argument.
class ArgumentMissingError : public std::invalid_argument {
public:
    explicit ArgumentMissingError(const std::string& name)
        : std::invalid_argument("Value cannot be null. (Parameter '" + name + "')"), name_(name) {}
    const std::string& ParamName() const { return name_; }

private:
    std::string name_;
};

}  // namespace Quillory::Analytics
