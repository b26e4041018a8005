/*
 * Checks that JsonConversion::Parse returns the same tree as JsonText::Parse for good text, and
 * for bad text returns nothing and logs the library's message. Each case runs under a fresh
 * Logged, which makes a world current and collects its error lines, so one case's errors cannot
 * leak into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/JsonConversion.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"

using Engine::Json;
using Engine::JsonConversion;

namespace {

// The member order counts: the scope refers to the world, so it is declared after it and destroyed
// before it.
struct Logged {
    Engine::World world;
    Engine::World::Scope scope{world};
    std::vector<std::string> errors;
    Engine::Connection line;
    Logged() {
        world.Log().console = false;
        // The handler captures `this`, so a Logged has to stay where it was built while the
        // connection lasts.
        line = world.Log().lineWritten.Add([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception) errors.push_back(e.message);
        });
    }
};

// A large object with a repeated key: the kind of config the lobby reads, one key per calendar day.
std::string Calendar() {
    std::string text = R"({"startDate":"01.01.2026","rotation":{)";
    // Writes keys d0 to d399; the line after repeats d7 with a string, which makes both the value
    // and its kind change.
    for (int day = 0; day < 400; ++day) text += "\"d" + std::to_string(day) + "\":" + std::to_string(day) + ",";
    text += R"("d7":"again"},"rate":0.1,"big":18446744073709551615,"neg":-3})";
    return text;
}

}  // namespace

TEST(JsonConversionTest, ParseGivesTheLibrarysTreeAndLogsItsErrors) {
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {Calendar(), true},
        {R"({"a":1,"a":2,"b":[1,2.5,"x",null,true]})", true},
        {"[]", true},
        {R"({"a":1,})", false},
        {R"({"a":"unterminated)", false},
        {std::string(Engine::JsonText::kMaxDepth + 1, '[') + std::string(Engine::JsonText::kMaxDepth + 1, ']'), false},
    };
    for (const auto& c : cases) {
        Logged log;
        const auto tree = JsonConversion::Parse(c.text);
        ASSERT_EQ(tree.has_value(), c.parses) << c.text.substr(0, 60);
        if (c.parses) {
            const Json expected = Engine::JsonText::Parse(c.text);
            // Comparing the dumped text also catches a different member order.
            EXPECT_EQ(tree->dump(), expected.dump());
            EXPECT_TRUE(log.errors.empty());
            continue;
        }
        // The failure is logged with the library's own message.
        std::string message;
        // Parses the same text again with exceptions on, to learn the message instead of
        // hard-coding it.
        try {
            (void)Engine::JsonText::Parse(c.text);
        } catch (const std::exception& e) {
            message = e.what();
        }
        ASSERT_FALSE(message.empty());
        bool found = false;
        // A substring is enough, as the logged line may carry more than the message.
        for (const auto& line : log.errors) found = found || line.find(message) != std::string::npos;
        EXPECT_TRUE(found) << message;
    }
    Logged log;
    // Empty text gives no tree either, but unlike malformed text it logs no error.
    EXPECT_FALSE(JsonConversion::Parse("").has_value());
    EXPECT_TRUE(log.errors.empty());
}
