#pragma once
#include <string>

namespace Services {

// The system clipboard: headless, it holds the last text put on it for this world.
class Clipboard {
public:
    struct Statics {
        std::string text;
        int copies = 0;
    };

    static void SetText(const std::string& text);
    static const std::string& Text();
    // How many times a text was put on it.
    static int Copies();
};

}  // namespace Services
