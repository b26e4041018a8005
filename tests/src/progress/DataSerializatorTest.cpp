/*
 * Checks the shared JSON provider in its text, byte and asynchronous forms, the converters it
 * applies to members, the indenting editor provider, the string list provider and the fixed date
 * text. The serialization tests each keep a TestWorld alive, because failures show up as its log
 * lines and asynchronous results arrive only when its frames are stepped. Asynchronous work
 * therefore follows one path: start the task, step frames until it is completed, then read the
 * result.
 */
#include <gtest/gtest.h>

#include <thread>

#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/config/CatInfoRow.h"
#include "progress/config/CatLevelRow.h"
#include "progress/data/ConfigDateTimeConverter.h"
#include "progress/data/DataSerializator.h"
#include "progress/data/JsonDataSerializationEditorProvider.h"
#include "progress/data/NotImplementedError.h"
#include "progress/data/StringListSerializationProvider.h"
#include "support/TestWorld.h"

using namespace DataSystem;
using Engine::Json;
using Quillory::CatLevelRow;

namespace {
// Holds one item reference and one vector, so that both converters are reached through an ordinary
// member table. The order of the Add calls is the order of the keys in the written text, "price"
// before "at".
struct WithItem {
    Quillory::ItemParamsPtr price;
    glm::vec3 at{0, 0, 0};
    static const MemberTable<WithItem>& Members() {
        // The static local is built on the first call, so the reference handed out stays valid for
        // the whole run.
        static const auto t = MemberTable<WithItem>().Add("price", &WithItem::price).Add("at", &WithItem::at);
        return t;
    }
};
// Steps frames while the worker runs in real time.
bool StepUntilDone(Testing::TestWorld& tw, const std::function<bool()>& done) {
    return tw.StepUntil([&] {
        if (done()) return true;
        // The worker needs wall time, not frames. Without this pause the stepping could use up its
        // limit of 5000 before the worker has finished.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }, 5000);
}
}  // namespace

TEST(DataSerializator, SynchronousTextAndBytes) {
    Testing::TestWorld tw;
    // A dynamic_cast to a reference throws when the interface is absent, so a wrong provider fails
    // the test here instead of giving a null to work with.
    auto& provider = dynamic_cast<IDataSerializationProviderString&>(DataSerializator::GetJsonProvider());
    EXPECT_EQ(&DataSerializator::GetJsonProvider(), &DataSerializator::GetJsonProvider());
    EXPECT_EQ(DataSerializator::GetJsonEditorProvider(), nullptr);

    CatLevelRow row;
    row.coinsToUpgrade = 75;
    // Members still at their defaults, 10 and 20, are written along with the one that was set.
    EXPECT_EQ(provider.Serialize(row), R"({"cardsToUpgrade":10,"coinsToUpgrade":75,"expReward":20})");
    auto back = provider.Deserialize<CatLevelRow>(std::string(R"({"expReward":3,"unknown":1})"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->expReward, 3);
    EXPECT_EQ(back->cardsToUpgrade, 10);  // absent members keep their defaults

    // Empty and absent text both give no value and count as "no data", not as an error: the log
    // must still be empty afterwards.
    EXPECT_FALSE(provider.Deserialize<CatLevelRow>(std::string()));
    EXPECT_FALSE(provider.Deserialize<CatLevelRow>(std::nullopt));
    EXPECT_TRUE(tw.logs().empty());

    // Broken syntax and a member of the wrong type also give no value, but these are reported,
    // which makes the two error lines counted below.
    EXPECT_FALSE(provider.Deserialize<CatLevelRow>(std::string("{broken")));
    EXPECT_FALSE(provider.Deserialize<CatLevelRow>(std::string(R"({"expReward":"many"})")));
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 2u);
    EXPECT_TRUE(tw.HasLine("deserialozation fail, message below"));
    EXPECT_EQ(provider.Serialize(Json(std::string("\xFF"))), "");  // invalid UTF-8 cannot be written

    auto& binary = DataSerializator::Json();
    // The byte form is the same JSON text as the string form, so either can be compared with the
    // other.
    auto bytes = binary.SerializeBytes(row);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), provider.Serialize(row));
    EXPECT_EQ(binary.Deserialize<CatLevelRow>(bytes)->coinsToUpgrade, 75);
    // The overload that takes a run-time type throws at the call itself. The templated one, used
    // with bytes in the asynchronous test, works.
    EXPECT_THROW(binary.DeserializeAsync(bytes, typeid(CatLevelRow)), Quillory::NotImplementedError);
}

TEST(DataSerializator, ConvertersApplyToEveryUse) {
    Testing::TestWorld tw;
    WithItem w{Quillory::ItemParams::Create(1001, 50), {1, 2, 3}};
    // An item reference is written as text, "id:count", so id 1001 with count 50 becomes
    // "1001:50".
    EXPECT_EQ(Json(w).dump(), R"({"price":"1001:50","at":[1.0,2.0,3.0]})");
    EXPECT_EQ(DataSerializator::Json().Serialize(w), Json(w).dump());
    // A third part of the item text is the owner, here 9002. The vector is written as an array but
    // can also be read from an object with named components.
    auto read = DataSerializator::Json().Deserialize<WithItem>(std::string(R"({"price":"2004:3:9002","at":{"x":4}})"));
    EXPECT_EQ(read->price->Owner(), 9002);
    EXPECT_EQ(read->at.x, 4.0f);

    // Enumerations are written as numbers and read from names or numbers.
    Quillory::CatInfoRow info;
    info.rarity = Quillory::ItemRarity::Legendary;
    EXPECT_EQ(Json(info)["rarity"], 6);
    EXPECT_EQ(Json::parse(R"({"rarity":"epic"})").get<Quillory::CatInfoRow>().rarity, Quillory::ItemRarity::Epic);
    // The number 20 is read as First without an error, while an unknown name, below, throws.
    // Callers have to expect both outcomes.
    EXPECT_EQ(Json::parse(R"({"rarity":20})").get<Quillory::CatInfoRow>().rarity, Quillory::ItemRarity::First);
    EXPECT_THROW(Json::parse(R"({"rarity":"shiny"})").get<Quillory::CatInfoRow>(), std::invalid_argument);
}

TEST(DataSerializator, AsynchronousOperationsCompleteOnTheMainThread) {
    Testing::TestWorld tw;
    auto& provider = DataSerializator::Json();
    const auto mainThread = std::this_thread::get_id();
    std::thread::id completedOn;

    auto task = provider.DeserializeAsync<CatLevelRow>(std::string(R"({"cardsToUpgrade":7})"));
    // The continuation is attached before any frame is stepped, so it records the thread on which
    // the task really completes.
    task.ContinueWith([&](const auto&) { completedOn = std::this_thread::get_id(); });
    EXPECT_FALSE(task.IsCompleted());  // nothing completes before the frame drains the queue
    ASSERT_TRUE(StepUntilDone(tw, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(completedOn, mainThread);
    EXPECT_EQ(task.Result()->cardsToUpgrade, 7);

    // These five tasks run together, and the wait below covers all of them because the results are
    // read straight afterwards.
    auto text = provider.SerializeAsync(CatLevelRow{});
    auto bytes = provider.SerializeBytesAsync(CatLevelRow{});
    // The two bytes are an empty object, which is valid data: the result is a row of defaults with
    // expReward 20.
    auto fromBytes = provider.DeserializeAsync<CatLevelRow>(std::optional<Bytes>(Bytes{'{', '}'}));
    auto broken = provider.DeserializeAsync<CatLevelRow>(std::string("[1,"));
    auto empty = provider.DeserializeAsync(std::optional<std::string>(""));
    ASSERT_TRUE(StepUntilDone(tw, [&] {
        return text.IsCompleted() && bytes.IsCompleted() && fromBytes.IsCompleted() && broken.IsCompleted() &&
               empty.IsCompleted();
    }));
    EXPECT_EQ(text.Result(), provider.Serialize(CatLevelRow{}));
    EXPECT_EQ(bytes.Result()->size(), text.Result().size());
    EXPECT_EQ(fromBytes.Result()->expReward, 20);
    EXPECT_FALSE(broken.Result().has_value());
    EXPECT_FALSE(empty.Result().has_value());
    // Only the broken text is reported. The empty text ends without a value and without a log
    // line, as in the synchronous form.
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 1u);
}

TEST(DataSerializator, PendingWorkEndsWithTheWorld) {
    // Declared outside the block so that the handle outlives the world whose queue would have
    // completed it.
    Engine::Task<std::string> task;
    {
        Testing::TestWorld tw;
        // No frame is stepped here, so nothing gets the chance to complete. Each assignment lets
        // go of the previous handle and only the fiftieth is checked.
        for (int i = 0; i < 50; ++i) task = DataSerializator::Json().SerializeAsync(Json::array({i, i}));
    }
    EXPECT_FALSE(task.IsCompleted());
}

TEST(DataSerializator, EditorProviderIndentsAndTypedListsRoundTrip) {
    Testing::TestWorld tw;
    // Built by hand on this world's queue, since GetJsonEditorProvider gives null in the tests.
    JsonDataSerializationEditorProvider editor(tw.world().Queue());
    EXPECT_EQ(editor.Serialize(Json::parse(R"({"a":1})")), "{\n  \"a\": 1\n}");

    StringListSerializationProvider list;
    EXPECT_EQ(list.Serialize({"a", "b"}), R"(["a","b"])");
    EXPECT_EQ(list.Deserialize(std::string(R"(["x"])")), (std::vector<std::string>{"x"}));
    // This is valid JSON, but an object cannot become a list, so the result is empty rather than a
    // partly filled list.
    EXPECT_FALSE(list.Deserialize(std::string(R"({"x":1})")));
}

TEST(ConfigDateTimeConverter, FixedForm) {
    // The first number is 12:00 on that day in seconds since 1970 with no zone offset, and 13 * 60
    // adds the minutes.
    const int64_t t = 1714564800 + 13 * 60;  // 01.05.2024 12:13 wall time
    EXPECT_EQ(ConfigDateTimeConverter::ToText(t), "01.05.2024/12:13");
    EXPECT_EQ(ConfigDateTimeConverter::FromText("01.05.2024/12:13"), t);
    // One minute before 1970 is -60, so a negative number is a proper result and failure has to be
    // told by the missing value.
    EXPECT_EQ(ConfigDateTimeConverter::FromText("31.12.1969/23:59"), -60);
    // In turn: a day of one digit, a day February does not have, a space for the slash, hour 24,
    // and no text at all.
    for (const char* bad : {"1.05.2024/12:13", "31.02.2024/10:00", "01.05.2024 12:13", "01.05.2024/24:00", ""}) {
        EXPECT_FALSE(ConfigDateTimeConverter::FromText(bad)) << bad;
    }
    Json j;
    ConfigDateTimeConverter::WriteJson(j, t);
    EXPECT_EQ(ConfigDateTimeConverter::ReadJson(j), t);
    // A JSON null reads as no date, whereas a value of another type, such as the number 5, throws.
    EXPECT_FALSE(ConfigDateTimeConverter::ReadJson(Json()));
    EXPECT_THROW(ConfigDateTimeConverter::ReadJson(Json(5)), std::invalid_argument);
}
