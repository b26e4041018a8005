// The unit that builds the shared precompiled headers (cmake/Quil.cmake).
