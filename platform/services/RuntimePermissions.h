#pragma once
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Services {

// Desktop stand-in for Android runtime permissions. The request plugin holds one callback, which
// the caller sets before a request; the answer arrives on a later frame through the main-thread queue.
class RuntimePermissions {
public:
    static RuntimePermissions& Current();

    std::set<std::string> granted;
    bool shouldShowRationale = false;
    // Answers the next requests will get (a grant adds the permission); when empty, requests are granted.
    std::deque<bool> answers;
    std::vector<std::string> requests;
    int settingsOpened = 0;

    bool IsGranted(const std::string& permission) const { return granted.count(permission) > 0; }
    bool ShouldShowRationale(const std::string&) const { return shouldShowRationale; }
    void SetCallback(std::function<void(bool)> callback) { callback_ = std::move(callback); }
    void ClearCallback() { callback_ = nullptr; }
    bool HasCallback() const { return static_cast<bool>(callback_); }
    void Request(const std::string& permission);
    // Opens the application's page of the system settings.
    void OpenApplicationSettings(const std::string& packageName);

private:
    std::function<void(bool)> callback_;
};

}  // namespace Services
