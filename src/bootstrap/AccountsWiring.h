#pragma once

namespace Bootstrap {

// The accounts screens' links to the progress choice and to the windows they open, under the lobby.
void ConnectAccounts();

}  // namespace Bootstrap
