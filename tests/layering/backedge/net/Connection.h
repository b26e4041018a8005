/*
 * An empty type, the target of the quoted include from the core.
 */
#pragma once
struct Connection {};
