/*
 * Checks that the enum converter reads names and numbers, falls back to the zero value on anything
 * it cannot match, and writes the name.
 */
#include <gtest/gtest.h>

#include "progress/data/ClanEnumJsonConverter.h"

namespace Sample {
enum class Trigger : int32_t { Never = 0, OnStart = 1, OnLobby = 2 };
}  // namespace Sample

// The converter finds names through this specialisation, so it has to be declared before the
// converter is first used with the enum.
template <>
struct Quillory::EnumNames<Sample::Trigger> {
    static constexpr std::array<std::pair<Sample::Trigger, std::string_view>, 3> values{
        {{Sample::Trigger::Never, "Never"}, {Sample::Trigger::OnStart, "OnStart"}, {Sample::Trigger::OnLobby, "OnLobby"}}};
};

namespace {

using Converter = DataSystem::ClanEnumJsonConverter<Sample::Trigger>;
using Sample::Trigger;

TEST(ClanEnumJsonConverterTest, ReadsNamesAndNumbersAndNeverFails) {
    struct Case {
        Engine::Json json;
        Trigger value;
    };
    // Names match regardless of case. An unknown name, null, a fraction or an array gives Never
    // without throwing; 2.5 is not cut down to 2.
    for (const auto& c : std::vector<Case>{{"OnLobby", Trigger::OnLobby},
                                           {"onstart", Trigger::OnStart},
                                           {2, Trigger::OnLobby},
                                           {"NoSuchName", Trigger::Never},
                                           {nullptr, Trigger::Never},
                                           {2.5, Trigger::Never},
                                           {Engine::Json::array(), Trigger::Never}}) {
        EXPECT_EQ(Converter::ReadJson(c.json), c.value) << c.json.dump();
    }
    // Starts as null; writing replaces it with the name, not the number 1.
    Engine::Json out;
    Converter::WriteJson(out, Trigger::OnStart);
    EXPECT_EQ(out, "OnStart");
}

}  // namespace
