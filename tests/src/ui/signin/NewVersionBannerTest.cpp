/*
 * Drives the new-version banner through its static Show() and its button methods, and checks when
 * it may appear, what it stores and when it may close. The state under test lives in two places:
 * preferences hold the last showing time, the remaining showings and a blocked version, while
 * static flags say whether a showing is optional or forced. The fixture supplies a movable clock,
 * the shipped assets and a parent transform. Flags have to be set before Show(), and most closings
 * are followed by a frame before the state is read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WallClock.h"
#include "platform/ui/Input.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TestWorld.h"
#include "ui/BackSystem.h"
#include "ui/signin/NewVersionBanner.h"
#include "ui/signin/UpdateWindow.h"

using Quillory::UI::NewVersionBanner;

namespace {

constexpr int64_t kHourMs = 3600 * 1000;

class NewVersionBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Gui::RegisterToolkitComponents(tw.world().Registry());
        NewVersionBanner::Register(tw.world().Registry());
        // The clock reads nowMs on each call, so a test moves time by changing that field, and
        // time stands still while frames are stepped.
        tw.world().Get<Engine::WallClock>().utcNowUnixMs = [this] { return nowMs; };
        parent = Engine::GameObject::Create("BannerPoint")->transform();
    }
    Quillory::PrefsStorage& prefs() { return Quillory::PrefsStorage::Instance(); }
    // A missing counter reads as -1 here, which keeps it apart from a counter used up to 0.
    int32_t Allowance() { return prefs().GetInt32OrDefault(NewVersionBanner::kShownTimesKey, -1); }
    // The sign-in scene's optional showing, closed by the player.
    void ShowOptionalAndExit() {
        // The accessor returns a reference, so this assignment sets the banner's own flag. It must
        // precede Show(), or the showing is not counted.
        NewVersionBanner::IsOptionalShowing() = true;
        NewVersionBanner::Show(parent, [this] { ++closed; });
        ASSERT_NE(NewVersionBanner::Instance(), nullptr);
        NewVersionBanner::Instance()->U_Exit();
        tw.Step();
    }
    // The tap is only queued; the frame that follows delivers it.
    void Back() {
        Gui::Input::Of(tw.world()).QueueKeyTap(Gui::KeyCode::Escape);
        tw.Step();
    }

    Testing::TestWorld tw;
    int64_t nowMs = 1700000000000;
    Engine::Transform* parent = nullptr;
    int closed = 0;
};

TEST_F(NewVersionBannerTest, OptionalBannerShowsAtMostThreeTimesInTwelveHours) {
    // No counter is stored at first, which the banner takes as 3, so the showings leave 2, 1 and
    // 0.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(NewVersionBanner::CanShowOptional()) << i;
        ShowOptionalAndExit();
    }
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(Allowance(), 0);
    EXPECT_FALSE(NewVersionBanner::CanShowOptional());
    nowMs += 12 * kHourMs;  // twelve hours since the last showing: not more
    EXPECT_FALSE(NewVersionBanner::CanShowOptional());
    // The start time is a whole second, so one more second is the first step past the limit that a
    // time stored in whole seconds can express.
    nowMs += 1000;
    EXPECT_TRUE(NewVersionBanner::CanShowOptional());
    // CanShowOptional() is more than a query: once the limit has passed it writes the allowance
    // back to 3.
    EXPECT_EQ(Allowance(), 3);

    // A showing counts only when the scene asked for an optional one; apply refills the allowance.
    ShowOptionalAndExit();
    // The optional flag is not set again here. The allowance stays at the 2 left by the previous
    // showing, so the flag does not carry over from one showing to the next.
    NewVersionBanner::Show(parent);
    NewVersionBanner::Instance()->U_Exit();
    tw.Step();
    EXPECT_EQ(Allowance(), 2);
    NewVersionBanner::IsOptionalShowing() = true;
    NewVersionBanner::Show(parent);
    NewVersionBanner::Instance()->U_Apply();
    tw.Step();
    EXPECT_EQ(Allowance(), 3);
}

TEST_F(NewVersionBannerTest, UnreadableStoredTimeCountsAsLongPast) {
    prefs().SetString(NewVersionBanner::kLastShownKey, "yesterday");
    prefs().SetInt32(NewVersionBanner::kShownTimesKey, 0);
    // With the counter at 0 only the time can allow a showing. This first call replaces the
    // unreadable text with the epoch and already answers true.
    EXPECT_TRUE(NewVersionBanner::CanShowOptional());
    EXPECT_EQ(prefs().GetStringOrEmpty(NewVersionBanner::kLastShownKey), "1970-01-01T00:00:00");
    EXPECT_TRUE(NewVersionBanner::CanShowOptional());  // the epoch is long past: reset
    EXPECT_EQ(Allowance(), 3);
    // The reset stamps the current time along with the counter. The clock does not move between
    // the two calls, so the strings can be compared exactly.
    EXPECT_EQ(prefs().GetStringOrEmpty(NewVersionBanner::kLastShownKey),
              Engine::DateTime::UtcNow().ToString("s"));
    // A missing counter is taken as 3.
    prefs().RemoveInt32(NewVersionBanner::kShownTimesKey);
    ShowOptionalAndExit();
    EXPECT_EQ(Allowance(), 2);
}

TEST_F(NewVersionBannerTest, ForcedOrBlockedBannerCannotBeClosed) {
    NewVersionBanner::SetIsForced(true);
    NewVersionBanner::Show(parent, [this] { ++closed; });
    // The second callback adds 10 so that it would stand out: closed ends at 1, which shows that
    // only the first Show() took effect.
    NewVersionBanner::Show(parent, [this] { closed += 10; });  // already shown: nothing
    tw.Step();
    auto* banner = NewVersionBanner::Instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(Quillory::UI::BackSystem::Instance()->ToString(), R"(["New Version Banner"])");
    banner->U_Exit();
    banner->U_Apply();
    Back();
    EXPECT_TRUE(NewVersionBanner::IsShown());

    NewVersionBanner::SetIsForced(false);
    // The block is stored after the banner opened and still stops both the exit button and the
    // back key, so the check is made at closing time and not only in Show().
    prefs().SetString(Quillory::VersionBlocker::kBlockedKey, "1.0.7");
    banner->U_Exit();
    Back();
    EXPECT_TRUE(NewVersionBanner::IsShown());
    EXPECT_EQ(closed, 0);

    prefs().SetString(Quillory::VersionBlocker::kBlockedKey, "");
    // The same banner now closes on the back key, which runs the close callback just as the exit
    // button does.
    Back();
    EXPECT_FALSE(NewVersionBanner::IsShown());
    EXPECT_FALSE(NewVersionBanner::WasResumed());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(NewVersionBanner::Instance(), nullptr);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(NewVersionBannerTest, MissingTemplateShowsNothing) {
    // The root points to a folder without the template, so Show() logs a line and leaves no banner
    // behind.
    tw.world().resources().SetDataRoot(std::filesystem::temp_directory_path() / "quil_no_assets_here");
    NewVersionBanner::Show(parent);
    EXPECT_FALSE(NewVersionBanner::IsShown());
    EXPECT_TRUE(tw.HasLineContaining("[NewVersionBanner.Show]"));
}

}  // namespace

namespace {

// The shipped window's buttons, tapped: update opens the store and refills the allowance, later
// counts a showing; both close an optional banner and neither closes a forced one.
TEST_F(NewVersionBannerTest, TheTemplateButtonsApplyOrExit) {
    Quillory::UI::UpdateWindow::Register(tw.world().Registry());
    struct Case {
        const char* button;
        bool forced;
        int32_t allowance;  // stored after the tap, from 1
        bool closes;
    };
    // From a stored 1, Update refills to 3 whether forced or not. Later spends one showing when
    // optional (1 - 1 = 0) and leaves 1 untouched when forced.
    for (const Case& c : {Case{"Update", false, 3, true}, Case{"Later", false, 0, true}, Case{"Update", true, 3, false},
                          Case{"Later", true, 1, false}}) {
        SCOPED_TRACE(std::string(c.button) + (c.forced ? " forced" : " optional"));
        NewVersionBanner::SetIsForced(c.forced);
        prefs().SetInt32(NewVersionBanner::kShownTimesKey, 1);
        NewVersionBanner::IsOptionalShowing() = !c.forced;
        closed = 0;
        NewVersionBanner::Show(parent, [this] { ++closed; });
        tw.Step();
        auto* banner = NewVersionBanner::Instance();
        ASSERT_NE(banner, nullptr);
        auto* t = banner->transform()->Find(c.button);
        auto* button = t ? t->gameObject()->GetComponent<Gui::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        // The click goes through the template's own button component, so the wiring in the asset
        // is exercised as well as the banner's methods.
        button->Click();
        tw.Step();
        EXPECT_EQ(NewVersionBanner::IsShown(), !c.closes);
        EXPECT_EQ(closed, c.closes ? 1 : 0);
        EXPECT_EQ(Allowance(), c.allowance);
        EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "nothing answers"), 0);
        // A forced banner is still open here. It has to be released and closed, because the next
        // case's Show() would be ignored while one is shown.
        if (!c.closes) {
            NewVersionBanner::SetIsForced(false);
            banner->U_Exit();
            tw.Step();
        }
    }
}

}  // namespace
