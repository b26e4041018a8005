#pragma once
#include <cstdint>

namespace Quillory {

// The way back to the sign-in scene after sign-in: leaves the match and loads the scene, leaving
// the scene's two start flags for its controller to take.
class SessionRestart {
public:
    struct Statics {
        bool authorizeOnStart = false;
        bool resetSession = false;
        int32_t lastFrame = -1;
    };

    static void LeaveMatch();
    static void Restart(bool resetSession, bool authorizeOnStart);
    static void RestartOncePerFrame();

    // The sign-in scene's flags: authorise at once when it starts; reset the session when created.
    static bool AuthorizeOnStart();
    static bool ResetSession();
    static void ClearFlags();

private:
    static void LoadSignInScene();
};

}  // namespace Quillory
