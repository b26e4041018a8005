/*
 * Checks how seconds become text, how a running timer updates its label, and how two progress
 * widgets turn a value and a capacity into text and fill. FormatSeconds() is tested alone as a
 * plain function, then TimerUi is driven by stepping a world with a fixed frame of a quarter
 * second. Timers and bar containers are wired while inactive, since activation is what starts
 * their display. The progress tests at the end need no frames: a SetProgress() call shows its
 * result at once.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "support/TestWorld.h"
#include "ui/widgets/ProgressBarContainer.h"
#include "ui/widgets/ProgressUi.h"
#include "ui/widgets/TimerUi.h"

using Quillory::UI::TimerFormat;
using Quillory::UI::TimerUi;

namespace {

// One row of the format table. showZero matters in the rows with 0 seconds, where it decides
// between an empty text and a printed zero.
struct FormatCase {
    TimerFormat format;
    int64_t seconds;
    bool showZero;
    std::string text;
};

// Unit labels come out as their localisation keys while no table is installed.
TEST(TimerUi, FormatsEachTimerFormat) {
    Testing::TestWorld tw;
    // Hours do not wrap at a day: 100000 s is 27:46:40. The single-unit format rounds down, so
    // 86399 s is 23 hours, yet 30 s reads as 1 of key_0403, the label that counts the 2 minutes of
    // 125 s. Exactly 86400 s still reads as 24 hours in the two-unit format, and one second more
    // switches it to days.
    const std::vector<FormatCase> cases = {
        {TimerFormat::none, 3, false, "3"},
        {TimerFormat::none, 0, false, "0"},
        {TimerFormat::HH_MM_SS, 3725, false, "01:02:05"},
        {TimerFormat::HH_MM_SS, 100000, false, "27:46:40"},
        {TimerFormat::HH_MM_SS, 65, false, "00:01:05"},
        {TimerFormat::HH_MM_SS, 0, false, ""},
        {TimerFormat::day_or_hour_or_min_or_sec, 30, false, "1key_0403"},
        {TimerFormat::day_or_hour_or_min_or_sec, 3700, false, "1key_0400"},
        {TimerFormat::day_or_hour_or_min_or_sec, 90000, false, "1key_0399."},
        {TimerFormat::day_or_hour_or_min_or_sec, 86399, false, "23key_0400"},
        {TimerFormat::X_hour_Y_min, 3 * 86400 + 5, false, "3 key_0399"},
        {TimerFormat::X_hour_Y_min, 86400, false, "24 key_0400"},
        // Between one and two days the label takes the core's rule (days above one), which it
        // calls: the whole days, not the hours.
        {TimerFormat::X_hour_Y_min, 86401, false, "1 key_0399"},
        {TimerFormat::X_hour_Y_min, 129600, false, "1 key_0399"},
        {TimerFormat::X_hour_Y_min, 2 * 86400 - 1, false, "1 key_0399"},
        {TimerFormat::X_hour_Y_min, 3600 + 120, false, "1 key_0400 2 key_0403"},
        {TimerFormat::X_hour_Y_min, 3600, false, "1 key_0400"},
        {TimerFormat::X_hour_Y_min, 125, false, "2 key_0403 5 key_0404"},
        {TimerFormat::X_hour_Y_min, 0, false, ""},
        {TimerFormat::X_hour_Y_min, 0, true, "0 key_0404"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerUi::FormatSeconds(c.format, c.seconds, c.showZero), c.text)
            << static_cast<int>(c.format) << " " << c.seconds;
    }
}

struct TimerFixture : ::testing::Test {
    // A frame is 0.25 s, so four frames make one second; the frame counts below depend on this.
    Testing::TestWorld tw{0.25};
    Engine::GameObject* go = nullptr;
    Gui::Label* label = nullptr;
    TimerUi* timer = nullptr;

    // Creates a fresh object on every call and points the fixture at it. Format and zero flag are
    // set before activation, which draws the label for the first time.
    void Make(TimerFormat format, bool showZero) {
        go = Engine::GameObject::Create("Timer");
        go->SetActive(false);
        label = go->AddComponent<Gui::Label>();
        timer = go->AddComponent<TimerUi>();
        timer->_timeFormat = format;
        timer->_showZero = showZero;
        go->SetActive(true);
    }
    // The label text after each whole real second.
    std::vector<std::string> Seconds(int n) {
        // The text before the first frame is included, so n seconds give n + 1 entries.
        std::vector<std::string> out{label->text()};
        for (int i = 0; i < n; ++i) {
            tw.Step(4);
            out.push_back(label->text());
        }
        return out;
    }
};

TEST_F(TimerFixture, CountsDownAndEmptiesAtZeroUnlessShown) {
    Make(TimerFormat::none, false);
    timer->StartTimer(3);
    // The empty last entry comes from the timer, not from the format: FormatSeconds() prints "0"
    // for the same format with showZero off.
    EXPECT_EQ(Seconds(3), (std::vector<std::string>{"3", "2", "1", ""}));

    Make(TimerFormat::none, true);
    timer->StartTimer(2);
    EXPECT_EQ(Seconds(2), (std::vector<std::string>{"2", "1", "0"}));
}

TEST_F(TimerFixture, FinishActionComesAfterPassingZeroAndTheDelay) {
    Make(TimerFormat::none, false);
    int calls = 0;
    timer->StartTimer(2, [&] { ++calls; }, 0.5f);
    // The action needs more than reaching zero at 2 s plus the delay of 0.5 s: nothing has run at
    // 3.25 s, and it has run by 3.75 s.
    tw.Step(13);  // 3.25 s
    EXPECT_EQ(calls, 0);
    tw.Step(2);  // 3.75 s
    EXPECT_EQ(calls, 1);
    // Five more seconds confirm that the action runs once and is not repeated.
    tw.Step(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(TimerFixture, LocalizationKeyWinsOverFormatString) {
    // The entry goes under the language in use, so the lookup finds it without switching
    // languages.
    Localisation::Localization::Set(Localisation::Localization::Language(), "timer_key", "Ends in {0}");
    Make(TimerFormat::HH_MM_SS, false);
    timer->formatString = "[{0}]";
    timer->StartTimer(65);
    EXPECT_EQ(label->text(), "[00:01:05]");
    // formatString is still set, but the key now takes its place. ShowSeconds() then redraws the
    // label with the new pattern, putting 00:01:05 where {0} stands.
    timer->SetLocalizationKey("timer_key");
    timer->ShowSeconds(65);
    EXPECT_EQ(label->text(), "Ends in 00:01:05");
}

TEST_F(TimerFixture, InactiveTimerWaitsForActivationAndStopKeepsTheLabel) {
    Make(TimerFormat::none, true);
    go->SetActive(false);
    timer->StartTimer(5);
    // Two seconds pass while the object is inactive and none of them are taken off: activation
    // shows the full 5.
    tw.Step(8);
    EXPECT_EQ(label->text(), "0");  // from the first activation
    go->SetActive(true);
    EXPECT_EQ(label->text(), "5");
    tw.Step(4);
    EXPECT_EQ(label->text(), "4");
    timer->Stop();
    // Three seconds after Stop() the last text is still there; stopping neither clears the label
    // nor finishes the countdown.
    tw.Step(12);
    EXPECT_EQ(label->text(), "4");
}

TEST(ProgressLabels, ProgressUiAndBarContainer) {
    Testing::TestWorld tw;
    auto* root = Engine::GameObject::Create("Root");
    auto* ui = root->AddComponent<Quillory::ProgressUi>();
    auto* sprite = Engine::GameObject::Create("Fill", root->transform())->AddComponent<Gui::Sprite>();
    auto* label = Engine::GameObject::Create("Label", root->transform())->AddComponent<Gui::Label>();
    ui->_progressSprite = sprite;
    ui->_progressLabel = label;
    // The text keeps the real numbers, while the fill is capped at 1 although 12 / 10 is 1.2.
    ui->SetProgress(12, 10);
    EXPECT_EQ(label->text(), "12 / 10");
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 1.0f);
    ui->SetProgress(3, 4);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.75f);
    // A capacity of zero counts as full in this widget, unlike the bar container below, where 3 of
    // 0 leaves the bar empty.
    ui->SetProgress(0, 0);  // no division by zero
    EXPECT_EQ(label->text(), "0 / 0");
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 1.0f);

    auto* go = Engine::GameObject::Create("Container");
    // Kept inactive until the bar, label and full marker are assigned; activation then hides the
    // marker.
    go->SetActive(false);
    auto* bar = go->AddComponent<Gui::ProgressBar>();
    auto* full = Engine::GameObject::Create("Full", go->transform());
    auto* text = Engine::GameObject::Create("Text", go->transform())->AddComponent<Gui::Label>();
    auto* c = go->AddComponent<Quillory::UI::ProgressBarContainer>();
    c->progressBar = bar;
    c->progressLabel = text;
    c->objectEnableOnCapacity = full;
    go->SetActive(true);
    EXPECT_FALSE(full->activeSelf());

    struct Case {
        float value, capacity;
        bool showCapacity;
        int digits;
        std::string text;
        float bar;
        bool full;
    };
    // Halves round to the even neighbour: 7.5 gives 8, 6.5 gives 6, and 2.25 with one digit gives
    // 2.2. Only the text is rounded; the bar uses the raw value, 6.5 / 10 = 0.65, and stops at 1.
    // Trailing zeros are not padded, so 1.5 stays "1.5" with two digits.
    const std::vector<Case> cases = {
        {7.5f, 10, true, 0, "8/10", 0.75f, false},  {6.5f, 10, true, 0, "6/10", 0.65f, false},
        {3, 0, true, 0, "3/0", 0.0f, false},        {10, 10, true, 0, "10/10", 1.0f, true},
        {12, 10, false, 0, "12", 1.0f, true},       {2.25f, 10, false, 1, "2.2", 0.225f, false},
        {1.5f, 2.5f, true, 2, "1.5/2.5", 0.6f, false},
    };
    for (const auto& k : cases) {
        c->roundDigits = k.digits;
        c->SetProgress(k.value, k.capacity, k.showCapacity);
        EXPECT_EQ(text->text(), k.text) << k.value;
        EXPECT_NEAR(bar->value(), k.bar, 1e-6) << k.value;
        // The marker needs a capacity above zero that has been reached: 10 of 10 and 12 of 10 show
        // it, 3 of 0 does not.
        EXPECT_EQ(full->activeSelf(), k.full) << k.value;
    }
    // The last case left the marker hidden, so this shows that a full bar does not activate it
    // while the option is off.
    c->useCapacityObject = false;
    c->SetProgress(10, 10);
    EXPECT_FALSE(full->activeSelf());
}

}  // namespace
