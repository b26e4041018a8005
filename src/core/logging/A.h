/*
 * Declares static logging calls that take either a ready value list or loose arguments, plus
 * helpers that build rich text tags. The loose forms pack their arguments into a list and call the
 * list overload of the same name, so the switch is tested in one place per level.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Text.h"

namespace Core {

// Quick mark-up logging behind one switch (off at start).
class A {
public:
    // The values run from 0 to 19 without gaps because ColorName uses them as array indexes.
    enum class Color : int32_t {
        Aqua = 0, Black = 1, Blue = 2, Brown = 3, Darkblue = 4, Fuchsia = 5, Green = 6, Grey = 7,
        Lightblue = 8, Lime = 9, Maroon = 10, Navy = 11, Olive = 12, Orange = 13, Purple = 14, Red = 15,
        Silver = 16, Teal = 17, White = 18, Yellow = 19
    };
    // Held by the world rather than as a plain static, so a new world starts with logging off.
    struct Statics {
        bool enabled = false;
    };

    static bool Enabled();
    static void SetEnabled(bool on);

    static void Log(const std::vector<Engine::FormatArg>& values);
    static void Warning(const std::vector<Engine::FormatArg>& values);
    static void Error(const std::vector<Engine::FormatArg>& values);
    // Reports when failed is true, the reverse of the usual assert; with logging off it neither
    // logs nor breaks.
    static void Assert(bool failed, const std::string& message, const std::vector<Engine::FormatArg>& values = {});
    template <class... V>
        requires Engine::LooseFormatArgs<V...>
    static void Log(V&&... v) { Log(std::vector<Engine::FormatArg>{Engine::FormatArg(std::forward<V>(v))...}); }
    template <class... V>
        requires Engine::LooseFormatArgs<V...>
    static void Warning(V&&... v) { Warning(std::vector<Engine::FormatArg>{Engine::FormatArg(std::forward<V>(v))...}); }
    template <class... V>
        requires Engine::LooseFormatArgs<V...>
    static void Error(V&&... v) { Error(std::vector<Engine::FormatArg>{Engine::FormatArg(std::forward<V>(v))...}); }

    static std::string Colored(const std::string& text, Color color);
    static std::string Colored(const std::string& text, const std::string& color);
    static std::string Sized(const std::string& text, int size);
    static std::string Bold(const std::string& text);
    static std::string Italic(const std::string& text);
    static const char* ColorName(Color color);

    // The composed text of a value list (a format with matching placeholders, or the values joined).
    static std::string Compose(const std::vector<Engine::FormatArg>& values);
};

}  // namespace Core
