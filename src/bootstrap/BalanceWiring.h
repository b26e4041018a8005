#pragma once

namespace Bootstrap {

// Points the world's item environment at the remote configuration's balance documents (character
// levels, ranks, information and player levels), so item objects read what the server configured,
// and at the localisation for their names.
void WireBalance();

}  // namespace Bootstrap
