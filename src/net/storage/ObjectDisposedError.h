#pragma once
#include <stdexcept>
#include <string>

namespace Quillory {

// An operation on a cipher object after Dispose; names the object.
class ObjectDisposedError : public std::logic_error {
public:
    explicit ObjectDisposedError(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          objectName_(objectName) {}
    const std::string& ObjectName() const { return objectName_; }

private:
    std::string objectName_;
};

}  // namespace Quillory
