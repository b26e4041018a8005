/*
 * Supplies the iPhone build number, which here is empty text.
 */
#pragma once
#include <string>

namespace Core {

class iOSTools {
public:
    static std::string BuildNumber() { return {}; }
};

}  // namespace Core
