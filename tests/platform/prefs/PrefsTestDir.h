/*
 * Gives a test its own empty folder under the gtest temp directory for as long as the object
 * lives.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

// A fresh folder per test, removed afterwards.
class PrefsTestDir {
public:
    PrefsTestDir() {
        static std::atomic<int> counter{0};
        // Null outside a running test, so construct this only inside one.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(testing::TempDir()) /
                ("quil-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~PrefsTestDir() {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path File() const { return path_ / "prefs.sqlite3"; }

private:
    std::filesystem::path path_;
};
