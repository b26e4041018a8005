#pragma once
#include <memory>
#include <string>

#include "bootstrap/ClientStart.h"

namespace Engine {
class ManualClock;
class World;
}  // namespace Engine

// A scripted client of the lobby walk beside the main one: a world of its own in the same process,
// started as the executable starts one, with its own data folder, signed in as a new player. It runs
// on a manual clock that the walk moves by the main world's frame time.
class WalkClient {
public:
    WalkClient(std::string name, const Bootstrap::ClientStart& start);
    ~WalkClient();
    WalkClient(const WalkClient&) = delete;
    WalkClient& operator=(const WalkClient&) = delete;

    const std::string& Name() const { return name_; }
    Engine::World& World() { return *world_; }
    // False when the data folder or the first scene could not be had; Error() says why.
    bool Started() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // One frame of the client's world, `seconds` after the last.
    void Step(double seconds);

private:
    std::string name_;
    Engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine::World> world_;
    std::string error_;
};
