#pragma once
#include <stdexcept>

namespace Quillory {

// An operation a class declares but does not support.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

}  // namespace Quillory
