#pragma once
#include <string>

namespace Bootstrap {

// How the platform account's binding to a player ended, as a run with a platform account prints
// it once the lobby is reached.
class PlatformBindingReport {
public:
    enum class Outcome {
        NotSignedIn,   // the device has no signed-in platform account
        Pending,       // the server has not answered (yet): an error when it stays so
        NotBound,      // the server left the account unbound
        Bound,         // bound to the local player
        BoundToOther,  // bound to another player: the progress choice decides
    };
    static Outcome Read();
    // One line for the run: "bound to this player (android_g1)" and the like.
    static std::string Describe(Outcome outcome);
};

}  // namespace Bootstrap
