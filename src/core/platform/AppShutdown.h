#pragma once

namespace ZAZozidur {

// Quits the application.
class AppShutdown {
public:
    static void Quit();
};

}  // namespace ZAZozidur
