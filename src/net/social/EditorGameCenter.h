#pragma once
#include <functional>
#include <string>

namespace Quillory {

// The editor's stand-in for the platform sign-in: an id, a user name and a signed-in flag that
// only a developer build can set (from JSON). It never signs in by itself. One per world.
class EditorGameCenter {
public:
    static EditorGameCenter& Instance();

    const std::string& Id() const { return id_; }
    const std::string& UserName() const { return userName_; }
    bool Authenticated() const { return authenticated_; }

    // Reports false from a routine's first step (in the same frame).
    void Authenticate(std::function<void(bool)> callback);
    void Logout();
    // Takes {"id": non-empty text, "name": text?}; returns whether an id was taken. Outside a
    // developer build it refuses (logged) and changes nothing.
    bool LoadFromJson(const std::string& text);

    // Whether this build may load an identity from JSON; off unless built as a developer build.
    bool DeveloperBuild() const { return developerBuild_; }
    void SetDeveloperBuild(bool on) { developerBuild_ = on; }

private:
    std::string id_;
    std::string userName_;
    bool authenticated_ = false;
#ifdef QUIL_DEVELOPER_BUILD
    bool developerBuild_ = true;
#else
    bool developerBuild_ = false;
#endif
};

}  // namespace Quillory
