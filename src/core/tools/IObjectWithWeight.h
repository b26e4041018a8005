#pragma once
#include <cstdint>

namespace QuilloryServer {

// A choosable item of a weighted random choice; the weight is not negative.
class IObjectWithWeight {
public:
    virtual ~IObjectWithWeight() = default;
    virtual int32_t Weight() const = 0;
};

}  // namespace QuilloryServer
