#include "game_state/startup/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/journey_test.h"

namespace ember {
namespace {

// Long enough for the dimmer to fade in and the panel to pop in.
constexpr float kOpening = 0.4f;
constexpr int kTile = 64;
// Tiles darker than this cannot get much darker under the ink, and are not judged.
constexpr float kDarkTile = 60;
constexpr float kMostTileShare = 0.85f;
constexpr float kMostMeanShare = 0.65f;
// What the dialogs over one screen leave of its brightness differs by no more than this.
constexpr float kAlike = 0.1f;
// Outlines and shadows reach a little past a widget's rectangle.
constexpr float kRim = 6;

float Luminance(const Pixel& pixel) {
  return (77.0f * pixel.r + 150.0f * pixel.g + 29.0f * pixel.b) / 256;
}

bool HasChild(const GameObject& object, std::string_view name) {
  return std::ranges::any_of(object.Children(),
                             [&](const auto& child) { return child->Name() == name; });
}

// The roots of the dialogs that could open over what shows now; each is hidden, below a shown one.
void FindClosedDialogs(GameObject& object, std::vector<GameObject*>& dialogs) {
  for (const auto& child : object.Children()) {
    if (child->ActiveInHierarchy()) {
      FindClosedDialogs(*child, dialogs);
    } else if (object.ActiveInHierarchy() && HasChild(*child, "dimmer") &&
               HasChild(*child, "panel")) {
      dialogs.push_back(child.get());
    }
  }
}

// Where the dialog's own widgets are drawn, the dimmer aside.
std::vector<Box> WidgetsOf(const GameObject& dialog) {
  std::vector<Box> widgets;
  for (const Ref<Rect>& rect : dialog.GetAllInChildren<Rect>()) {
    const GameObject& object = rect->Object();
    const bool drawn = object.Get<Image>() || object.Get<Text>();
    if (!drawn || !object.ActiveInHierarchy() || object.Name() == "dimmer") continue;
    const Box bounds = rect->ScreenBounds();
    widgets.push_back({bounds.min - kRim, bounds.max + kRim});
  }
  return widgets;
}

std::vector<GameObject*> ClosedDialogs() {
  std::vector<GameObject*> dialogs;
  for (const auto& root : Use<World>().Roots()) FindClosedDialogs(*root, dialogs);
  return dialogs;
}

// How much of the brightness behind an open dialog is left: over all that the dialog's own
// widgets leave open, and in the tile where the most is left.
struct Darkening {
  float mean = 0;
  float brightestTile = 0;
};

Darkening Measure(const Picture& before, const Picture& after, const std::vector<Box>& widgets) {
  const auto isBehind = [&](int x, int y) {
    const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    return std::ranges::none_of(widgets, [&](const Box& box) { return box.Contains(centre); });
  };
  double allBefore = 0;
  double allAfter = 0;
  Darkening darkening;
  for (int top = 0; top < before.size.y; top += kTile) {
    for (int left = 0; left < before.size.x; left += kTile) {
      float tileBefore = 0;
      float tileAfter = 0;
      int count = 0;
      for (int y = top; y < std::min(top + kTile, before.size.y); ++y) {
        for (int x = left; x < std::min(left + kTile, before.size.x); ++x) {
          if (!isBehind(x, y)) continue;
          tileBefore += Luminance(before.At(x, y));
          tileAfter += Luminance(after.At(x, y));
          ++count;
        }
      }
      allBefore += tileBefore;
      allAfter += tileAfter;
      if (count < kTile * kTile / 2 || tileBefore < kDarkTile * static_cast<float>(count)) continue;
      darkening.brightestTile = std::max(darkening.brightestTile, tileAfter / tileBefore);
    }
  }
  darkening.mean = static_cast<float>(allAfter / allBefore);
  return darkening;
}

// The whole game, in which each dialog that could open is shown in turn.
class DialogTest : public JourneyTest {
 protected:
  // Opens each dialog that could open now, one at a time, and compares the frame with it to the
  // frame without it.
  void ExpectEveryDialogDims() {
    const std::vector<GameObject*> dialogs = ClosedDialogs();
    ASSERT_FALSE(dialogs.empty());
    std::vector<float> means;
    for (GameObject* dialog : dialogs) {
      SCOPED_TRACE(dialog->Name());
      const Picture before = game->Snapshot();
      dialog->SetActive(true);
      game->Wait(kOpening);
      // Some are closed again at once by what rules them, and are not open here.
      if (!dialog->ActiveSelf()) continue;
      const Darkening darkening = Measure(before, game->Snapshot(), WidgetsOf(*dialog));
      dialog->SetActive(false);
      game->Wait(kOpening);
      EXPECT_LT(darkening.mean, kMostMeanShare);
      EXPECT_LT(darkening.brightestTile, kMostTileShare);
      means.push_back(darkening.mean);
    }
    ASSERT_FALSE(means.empty());
    EXPECT_LT(std::ranges::max(means) - std::ranges::min(means), kAlike);
  }
};

TEST_F(DialogTest, EachDarkensAllBehindItAlikeOnAScreenOverALevelAndOverAMatch) {
  const std::vector<std::pair<std::string_view, std::function<void()>>> places{
      {"first start", [&] { game->Until(Scenes::FIRST_CHARACTER_SELECTION); }},
      {"menu",
       [&] {
         EquipPlayer(0);
         LoadScene(Scenes::MENU);
         game->Wait(1);
       }},
      {"level", [&] { EnterLevel(*game, "1"); }},
      {"match", [&] { EnterMatch(*game); }},
  };
  for (const auto& [place, enter] : places) {
    SCOPED_TRACE(place);
    enter();
    ExpectEveryDialogDims();
  }
}

}  // namespace
}  // namespace ember
