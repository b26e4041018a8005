/*
 * Checks that the share sheet records the requests it accepts and throws on those it refuses, and
 * that clipboard text belongs to one TestWorld.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/services/Clipboard.h"
#include "platform/services/ShareSheet.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using Services::ShareRequest;
using Services::ShareSheet;

TEST(ShareSheet, RecordsWhatItSharesAndRefusesWhatADeviceWouldRefuse) {
    Testing::TestWorld tw;
    Testing::TempDir dir{"quil-share"};
    dir.Write("a.log", "a\n");
    ShareRequest one;
    one.AddFile(dir / "a.log");
    ShareSheet::Show(one);
    ASSERT_EQ(ShareSheet::Shared().size(), 1u);
    EXPECT_EQ(ShareSheet::Shared()[0].files, std::vector<std::filesystem::path>{dir / "a.log"});

    ShareRequest missing = one;
    // The copy still names the good file, so a single absent path is enough to refuse the whole
    // request.
    missing.AddFile(dir / "gone.log");
    EXPECT_THROW(ShareSheet::Show(missing), std::runtime_error);
    EXPECT_THROW(ShareSheet::Show(ShareRequest{}), std::runtime_error);
    // From here even the request that was accepted above must throw.
    ShareSheet::SetFailure("no share target");
    EXPECT_THROW(ShareSheet::Show(one), std::runtime_error);
    // A refused request leaves no record.
    EXPECT_EQ(ShareSheet::Shared().size(), 1u);
}

TEST(Clipboard, HoldsTheLastTextOfItsOwnWorld) {
    {
        Testing::TestWorld tw;
        Services::Clipboard::SetText("first");
        Services::Clipboard::SetText("second");
        EXPECT_EQ(Services::Clipboard::Text(), "second");
        EXPECT_EQ(Services::Clipboard::Copies(), 2);
    }
    // The first world ended with its scope, so an empty text here shows that nothing carried over.
    Testing::TestWorld other;
    EXPECT_EQ(Services::Clipboard::Text(), "");
}

}  // namespace
