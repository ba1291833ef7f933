#include <map>

#include "support/game_test.h"

namespace ember {
namespace {

using Styles = GameTest;

// When a level is built the later of two items with one key replaces the earlier; in a style of
// ours that is always a mistake, and it shows only where a level uses the key.
TEST_F(Styles, NoShippedStyleGivesOneKeyTwice) {
  ASSERT_EQ(Catalogue().levelDictionaries.size(), kStyleNames.size());
  for (const auto& style : Catalogue().levelDictionaries) {
    std::map<CellKey, std::string, std::less<>> owners;
    for (const LevelDictionaryItem& item : style->items) {
      const auto [earlier, first] = owners.emplace(item.id, item.comment);
      EXPECT_TRUE(first) << "the key '" << item.id << "' of " << style->skinName
                         << " is given to the " << earlier->second << " and to the "
                         << item.comment;
    }
  }
}

}  // namespace
}  // namespace ember
