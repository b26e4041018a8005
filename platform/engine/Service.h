#pragma once

namespace Engine {

// The base of a typed service: a small interface whose answers one subsystem owns and binds per
// world (Services::Bind), asked by another that may not include it (Services::Get). Each
// interface names the module that binds it in `kProvider`, so a world missing one says whose
// binding it lacks; its methods give the neutral answers a world without the provider gets.
class Service {
  public:
    virtual ~Service() = default;
};

}  // namespace Engine
