/*
 * An empty type, the target of the include carried through the core's inline file.
 */
#pragma once
struct Connection {};
