#pragma once
#include <string>

namespace Core {

// Converters that hand their input back unchanged.
class TextConversionStub {
public:
    static bool TryConvertFails(const std::string& input, std::string& output) {
        output = input;
        return false;
    }
    static bool TryConvertSucceeds(const std::string& input, std::string& output) {
        output = input;
        return true;
    }
};

}  // namespace Core
