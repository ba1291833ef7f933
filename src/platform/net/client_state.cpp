/*
 * Names a connection state for people to read, by its place in a table that follows the enum's
 * order.
 */
#include "platform/net/client_state.h"

#include <array>

namespace ember {

std::string_view NameOf(ClientState state) {
  static constexpr std::array kNames{"ConnectTokenExpired",
                                     "InvalidConnectToken",
                                     "ConnectionTimedOut",
                                     "ChallengeResponseTimedOut",
                                     "ConnectionRequestTimedOut",
                                     "ConnectionDenied",
                                     "Disconnected",
                                     "SendingConnectionRequest",
                                     "SendingChallengeResponse",
                                     "Connected"};
  constexpr int kFirst = static_cast<int>(ClientState::ConnectTokenExpired);
  // The states start at -6, so Disconnected, which is 0, finds entry 6. A number outside the enum
  // makes `at` throw `std::out_of_range`.
  return kNames.at(static_cast<size_t>(static_cast<int>(state) - kFirst));
}

}  // namespace ember
