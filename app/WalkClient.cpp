/*
 * Gives one walk client its own engine world on a manual clock, so time moves only by the step the
 * caller passes in. Construction prepares the data folder, starts the client and loads the first
 * scene, leaving a reason in error_ when the folder or scene fails.
 */
#include "WalkClient.h"

#include "bootstrap/Bootstrap.h"
#include "platform/engine/Clock.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataFolder.h"

WalkClient::WalkClient(std::string name, const Bootstrap::ClientStart& start) : name_(std::move(name)) {
    auto clock = std::make_unique<Engine::ManualClock>();
    // The world takes ownership of the clock, so this raw pointer is valid only while world_
    // lives.
    clock_ = clock.get();
    world_ = std::make_unique<Engine::World>(std::move(clock));
    Engine::World::Scope scope(*world_);
    if (start.dataFolder && !Engine::DataFolder::Ensure(*start.dataFolder, error_)) {
        error_ = "cannot use the data folder " + start.dataFolder->string() + ": " + error_;
        return;
    }
    Bootstrap::StartClient(*world_, start);
    if (!Bootstrap::LoadFirstScene(*world_, Bootstrap::FirstSceneName(*world_))) error_ = "cannot load the first scene";
}

WalkClient::~WalkClient() {
    if (!world_) return;
    Engine::World::Scope scope(*world_);
    world_.reset();
}

void WalkClient::Step(double seconds) {
    if (!Started()) return;
    // Zero or negative seconds fall back to one sixtieth.
    clock_->SetStep(seconds > 0.0 ? seconds : 1.0 / 60.0);
    world_->Step();
}
