/*
 * An empty type, just enough for the core's angle-bracket include to resolve.
 */
#pragma once
struct Connection {};
