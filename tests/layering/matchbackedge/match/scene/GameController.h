/*
 * An empty type for the room client's upward include to land on.
 */
#pragma once
struct GameController {};
