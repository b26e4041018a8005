#pragma once
#include <string>
#include <vector>

namespace Services {

// The system browser of the device: headless, it keeps the addresses it was asked to open.
class SystemBrowser {
public:
    struct Statics {
        std::vector<std::string> opened;
    };

    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened();
};

}  // namespace Services
