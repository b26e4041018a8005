#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Quillory::Analytics {

// The library has no function of that name.
class NotSupportedError : public std::runtime_error {
public:
    explicit NotSupportedError(const std::string& function)
        : std::runtime_error("The native advertising library has no function " + function) {}
};

// The binding to the native advertising library: each operation calls the native function of the
// same name, looked up by name at its first call and kept.
class UAds {
public:
    struct Statics {
        std::map<std::string, std::function<int32_t(int32_t)>> entryPoints;
    };
    static void ShouldAutorotate(int32_t state);
    static void StatusBarOrientation(int32_t orientation);
    static int32_t IsReady();
    static int32_t IsDeviceSupported();
    static int32_t SupportedOrientations();
    static void UAdsFinishState();
    static void UAdsFinishStateSkip();
    static void UAdsFinishStateCompleted();
    static int32_t GetPlacementState();
    static int32_t IsInitialized();

private:
    static int32_t Call(const std::string& name, int32_t argument = 0);
};

}  // namespace Quillory::Analytics
