#include "platform/graphics/font.h"
#include "platform/storage/localisation.h"
#include "platform/text/unicode.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Strings = EngineTest;

TEST_F(Strings, EveryTextIsInEveryLanguageAndInTheFont) {
  ASSERT_FALSE(Localisation::Keys().empty());
  for (const std::string& key : Localisation::Keys()) {
    for (const Language& language : kLanguages) {
      const std::string_view text = Localisation::Translation(key, language.code);
      EXPECT_FALSE(text.empty()) << key << " in " << language.tag;
      for (const char16_t letter : ToUtf16(text)) {
        EXPECT_TRUE(letter == u'\n' || Font::Has(letter)) << text;
      }
    }
  }
}

}  // namespace
}  // namespace ember
