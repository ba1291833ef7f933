#pragma once

#include <string_view>

namespace ember {

// How a connection to a game server stands, with the numbers of the netcode.io standard.
enum class ClientState {
  ConnectTokenExpired = -6,
  InvalidConnectToken,
  ConnectionTimedOut,
  ChallengeResponseTimedOut,
  ConnectionRequestTimedOut,
  ConnectionDenied,
  Disconnected,
  SendingConnectionRequest,
  SendingChallengeResponse,
  Connected,
};

std::string_view NameOf(ClientState state);

}  // namespace ember
