#pragma once

#include <string>
#include <vector>

namespace ember {

// The pictures of the games service's players: a rider's portrait each, as a small PNG, drawn once
// at start. Which rider a player gets follows from the account alone.
class Avatars {
 public:
  Avatars();

  // The file name under which a player's picture is served.
  std::string FileFor(const std::string& playerId) const;
  // The PNG of that file name; throws for any other name.
  const std::string& Png(const std::string& fileName) const;

 private:
  std::vector<std::string> _pngs;
};

}  // namespace ember
