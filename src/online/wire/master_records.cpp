/*
 * Holds the checks and derived values of the master server's records.
 */
#include "online/wire/master_records.h"

#include <algorithm>

namespace ember::MMContainer {

void Room::Validate() const {
  // An empty list passes here; `Addresses` is what refuses it.
  if (Endpoints.IsNull()) throw std::runtime_error("a room has no endpoints");
}

// `MapID` 0 gives "1". Widening before the addition keeps the largest `int` from overflowing.
std::string Room::MapName() const { return std::to_string(std::int64_t{MapID} + 1); }

std::vector<NetAddress> Room::Addresses() const {
  std::vector<NetAddress> addresses;
  for (const IPPort& endpoint : Endpoints) {
    const auto address = NetAddress::Parse(endpoint.IP, endpoint.Port);
    if (!address) throw std::runtime_error("a room's endpoint is not a numeric address");
    addresses.push_back(*address);
  }
  if (addresses.empty()) throw std::runtime_error("a room's list of endpoints is empty");
  return addresses;
}

Progress Progress::OfSize(size_t players) {
  const std::vector<int> zeros(players);
  return {std::vector<NullableText>(players), zeros, zeros, zeros};
}

size_t Progress::Count() const {
  // Columns of 3, 3, 2 and 3 entries count 2, so an index below the result fits each list.
  return std::min({Name.size(), LastLevel.size(), LastMount.size(), LastCharacter.size()});
}

}  // namespace ember::MMContainer
