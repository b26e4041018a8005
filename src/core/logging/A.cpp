/*
 * Turns a list of loosely typed values into one text and sends it to the engine log at the level
 * asked for. The log calls and Assert check the switch first and hand their values to Compose,
 * which either formats them or joins them. The switch lives in the current world's statics, so
 * each world has its own. The remaining methods only wrap text in rich text tags and ignore the
 * switch.
 */
#include "core/logging/A.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Core {

namespace {
// Indexed by the numeric value of Color, so the order here must match the enum.
constexpr const char* kColorNames[] = {"Aqua",   "Black",  "Blue",   "Brown",  "Darkblue", "Fuchsia", "Green",
                                       "Grey",   "Lightblue", "Lime", "Maroon", "Navy",     "Olive",   "Orange",
                                       "Purple", "Red",    "Silver", "Teal",   "White",    "Yellow"};

// Counts closed brace pairs without reading what is inside: "{0} of {1}" gives 2, and a repeated
// "{0} {0}" also gives 2. A closing brace with no open one before it is ignored.
size_t CountPlaceholders(const std::string& text) {
    size_t count = 0;
    bool open = false;
    for (char c : text) {
        if (c == '{') {
            open = true;
        } else if (c == '}' && open) {
            open = false;
            ++count;
        }
    }
    return count;
}
}  // namespace

bool A::Enabled() { return Engine::World::Current().Statics<A>().enabled; }
void A::SetEnabled(bool on) { Engine::World::Current().Statics<A>().enabled = on; }

std::string A::Compose(const std::vector<Engine::FormatArg>& values) {
    if (values.empty()) return {};
    const auto* first = std::get_if<std::string>(&values[0].value());
    // The first value is used as a format only when its placeholders match the values after it:
    // "hp {0}", 5 gives "hp 5".
    if (first && CountPlaceholders(*first) == values.size() - 1) {
        try {
            return Engine::Format(*first, std::vector<Engine::FormatArg>(values.begin() + 1, values.end()));
        } catch (const Engine::FormatError&) {
            // not a usable format after all: fall back to the joined values
        }
    }
    std::string out;
    // Every value is followed by a space, the last one too, so "hp", 5 gives "hp 5 ".
    for (const auto& v : values) out += (v.IsNull() ? std::string("Null") : v.ToString()) + " ";
    return out;
}

void A::Log(const std::vector<Engine::FormatArg>& values) {
    if (Enabled()) Engine::Debug::Log(Compose(values));
}
void A::Warning(const std::vector<Engine::FormatArg>& values) {
    if (Enabled()) Engine::Debug::LogWarning(Compose(values));
}
void A::Error(const std::vector<Engine::FormatArg>& values) {
    if (Enabled()) Engine::Debug::LogError(Compose(values));
}

void A::Assert(bool failed, const std::string& message, const std::vector<Engine::FormatArg>& values) {
    if (!Enabled() || !failed) return;
    // The prefix joins the message in the first slot, so placeholders in the message still match
    // the values.
    std::vector<Engine::FormatArg> all{Engine::FormatArg("Assert Failed! " + message)};
    all.insert(all.end(), values.begin(), values.end());
    Engine::Debug::LogError(Compose(all));
    Engine::Debug::Break();
}

const char* A::ColorName(Color c) {
    // A negative value becomes a huge size_t, so the single upper bound check covers both ends.
    auto i = static_cast<size_t>(c);
    return i < std::size(kColorNames) ? kColorNames[i] : "White";
}

std::string A::Colored(const std::string& text, Color color) { return Colored(text, std::string(ColorName(color))); }
std::string A::Colored(const std::string& text, const std::string& color) {
    return "<color=" + color + ">" + text + "</color>";
}
std::string A::Sized(const std::string& text, int size) {
    return "<size=" + std::to_string(size) + ">" + text + "</size>";
}
std::string A::Bold(const std::string& text) { return "<b>" + text + "</b>"; }
std::string A::Italic(const std::string& text) { return "<i>" + text + "</i>"; }

}  // namespace Core
