/*
 * An empty type, reached from the core by a relative path.
 */
#pragma once
struct Connection {};
