/*
 * Checks each text of the localisation table in each language: it must not be empty, and the font
 * must have its letters.
 */
#include <set>

#include "platform/graphics/font.h"
#include "platform/storage/localisation.h"
#include "platform/text/unicode.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Strings = EngineTest;

TEST_F(Strings, EveryTextIsInEveryLanguageAndInTheFont) {
  // With no keys the loops below would pass without checking anything.
  ASSERT_FALSE(Localisation::Keys().empty());
  for (const std::string& key : Localisation::Keys()) {
    for (const Language& language : kLanguages) {
      const std::string_view text = Localisation::Translation(key, language.code);
      EXPECT_FALSE(text.empty()) << key << " has no text in " << language.tag;
      const std::u16string letters = ToUtf16(text);
      std::string missing;
      // The set names each missing letter once, in code order, and gathering them gives one
      // failure per text instead of one per letter.
      for (const char16_t letter : std::set<char16_t>(letters.begin(), letters.end())) {
        if (letter == u'\n' || Font::Has(letter)) continue;
        missing += fmt::format(" '{}' (U+{:04X})", ToUtf8(std::u16string(1, letter)),
                               static_cast<unsigned>(letter));
      }
      EXPECT_TRUE(missing.empty())
          << "the font lacks" << missing << ", which " << key << " in " << language.tag << " needs";
    }
  }
}

}  // namespace
}  // namespace ember
