#pragma once
#include <cstdint>

namespace Core {

// Which store and platform the build runs on. This desktop build presents itself as the Android
// edition, because the server, configuration and version checks only know the mobile platforms.
class StorePlatform {
public:
    enum class Store : int32_t { Ios = 0, Play = 1, Wp8 = 2, Amazon = 3, Unknown = 4 };

    static constexpr int32_t AndroidPlatformCode = 11;
    static constexpr int32_t IPhonePlatformCode = 8;
    static constexpr int32_t TargetPlatform = AndroidPlatformCode;
    static constexpr bool DefaultValue = false;

    struct Statics {
        int32_t runtimePlatform = AndroidPlatformCode;  // the engine's platform code of this run
    };

    static Store Current();
    // The engine's platform code, with the three Windows Store player codes folded into 19.
    static int32_t RuntimePlatformCode();
    static void SetRuntimePlatform(int32_t code);
    // The engine's editor players (macOS 0, Windows 7, Linux 16).
    static bool IsEditor();
};

}  // namespace Core
