/*
 * Drives components of the prototype screens without their real scenes: a snapping carousel, a
 * draggable map, a speed setting and a mount chooser. The tests build the objects a component
 * refers to, fill its public fields by hand and then call its handlers directly. Selections travel
 * through `ScrambledPrefs`: a test stores one before the component starts, and reads it back after
 * a drag or a press.
 */
#include "game_state/saved/scrambled_prefs.h"
#include "game_state/tags.h"
#include "screens/prototypes/early_screens.h"
#include "screens/prototypes/snap_scrolling.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kPanelWidth = 200;
constexpr int kGap = 50;

// Three panels on the content of a scroll view.
class SnapScroll : public GameTest {
 protected:
  // `saved` has to be stored before the component's first frame, because the carousel picks its
  // opening panel when it starts.
  SnapScrolling& Carousel(int saved) {
    ScrambledPrefs::SetInt(kCharacterNumKey, saved);
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    GameObject& view = canvas.AddChild("view");
    view.Add<Rect>(Anchor::kCentre, Vec2{0}, Vec2{kPanelWidth, 300});
    auto& scroll = view.Add<ScrollView>();
    GameObject& content = view.AddChild("content");
    // Wide enough for each panel to come to the middle.
    auto& rect = content.Add<Rect>(Anchor::kLeft, Vec2{0}, Vec2{4 * kPanelWidth + 2 * kGap, 300});
    // With anchor and pivot both on the left, x is 0 while the left edges meet and falls as the
    // content moves left, so panel j rests at -250 * j.
    rect.pivot = Anchor::kLeft;
    scroll.content = rect;
    auto& snap = content.Add<SnapScrolling>();
    for (int j = 0; j < 3; ++j) {
      snap.panTemplates.emplace_back("panel", [](GameObject& panel) {
        panel.Add<Rect>(Anchor::kCentre, Vec2{0}, Vec2{kPanelWidth, 300});
      });
    }
    // The gap and the panel's width make up one step: 200 + 50 = 250.
    snap.panOffSet = kGap;
    snap.SnapSpeed = 10;
    snap.scaleOffset = 1;
    snap.scaleSpeed = 10;
    snap.ScrollRect = scroll;
    Frames();
    return snap;
  }

  static float X(const SnapScrolling& snap) { return snap.contentRect->position.x; }
};

TEST_F(SnapScroll, StartsOnTheSavedPanelAndSnapsToTheNearestAfterADrag) {
  SnapScrolling& snap = Carousel(2);
  const float step = kPanelWidth + kGap;
  EXPECT_EQ(snap.PansPos, (std::vector<Vec2>{{0, 0}, {-step, 0}, {-2 * step, 0}}));
  // Compared exactly and after a single frame: the opening panel is taken at once, not glided to.
  EXPECT_EQ(X(snap), -2 * step);

  snap.Scrolling(true);
  // At -280 the content is 30 away from panel 1 (-250) and 220 away from panel 2 (-500), so panel
  // 1 has to win although the drag began on 2.
  snap.contentRect->position.x = -step - 30;
  Frames();
  snap.Scrolling(false);
  // Two seconds for the glide, which only comes close to its goal; hence the tolerance below.
  Wait(2);
  EXPECT_EQ(ScrambledPrefs::GetInt(kCharacterNumKey), 1);
  EXPECT_NEAR(X(snap), -step, 0.5f);
}

TEST_F(SnapScroll, SwellsThePanelInTheMiddleAndShrinksFarOnes) {
  SnapScrolling& snap = Carousel(0);
  Wait(3);
  // The first is centred, at a distance of 0; the last is farther than twice the gap.
  EXPECT_NEAR(snap.instPans[0]->LocalScale().x, 1.3f, 0.01f);
  EXPECT_NEAR(snap.instPans[2]->LocalScale().y, 0.8f, 0.01f);
  // Without a scale offset the middle panel's share would be 0 / 0.
  snap.scaleOffset = 0;
  Wait(1);
  EXPECT_NEAR(snap.instPans[0]->LocalScale().x, 1.3f, 0.01f);
  // `isfinite` turns down NaN as well as infinity, so a division by zero shows on whichever panel
  // it hits.
  for (const Ref<GameObject>& panel : snap.instPans) {
    EXPECT_TRUE(std::isfinite(panel->LocalScale().x));
  }
}

// With three panels, 7 lies past the end and counts as panel 2, while -3 lies before the start and
// counts as panel 0.
TEST_F(SnapScroll, ASavedPanelThatDoesNotExistCountsAsTheNearestEnd) {
  for (const auto& [saved, panel] : {std::pair{7, 2}, {-3, 0}}) {
    SnapScrolling& snap = Carousel(saved);
    Wait(2);
    EXPECT_NEAR(X(snap), snap.PansPos[static_cast<size_t>(panel)].x, 0.5f) << saved;
    EXPECT_EQ(snap.selectedPanID, panel);
    // The component sits on the content, so two parents up is the canvas. Destroying that removes
    // the whole carousel before the next pass builds its own.
    Destroy(snap.Object().Parent()->Parent());
  }
}

using OldMap = GameTest;

// The view is 200 wide. Of content 1000 wide it can show a fifth at most, which ends the drag; of
// content 250 wide it shows four fifths, and the drag goes on.
TEST_F(OldMap, ADragEndsOnceTheContentIsMostlyOutOfView) {
  for (const auto& [width, stillDragging] : {std::pair{1000.0f, false}, {250.0f, true}}) {
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    GameObject& view = canvas.AddChild("view");
    view.Add<Rect>(Anchor::kCentre, Vec2{0}, Vec2{kPanelWidth, 300});
    auto& scroll = view.Add<ScrollView>();
    auto& content = view.AddChild("content").Add<Rect>(Anchor::kLeft, Vec2{0}, Vec2{width, 300});
    content.pivot = Anchor::kLeft;
    scroll.content = content;
    auto& map = view.Add<maps_scrolling>();
    map.ScrollRect = scroll;
    Frames();
    // Switched off first, so that the check below proves that the start of a drag switches it on.
    scroll.inertia = false;
    map.Scrolling(true);
    EXPECT_TRUE(scroll.inertia);
    Frames(2);
    EXPECT_EQ(map.isScrolling, stillDragging) << width;
    Destroy(canvas);
    Frames();
  }
}

using OldSettings = GameTest;

TEST_F(OldSettings, TheSpeedStaysBetweenTwoAndFour) {
  auto& screen = CreateObject("setting").Add<setting>();
  // A pointer to a member function lets each row of the table name the button that it presses.
  screen.text_speed = CreateObject("text").Add<Text>();
  using Step = void (setting::*)();
  const std::tuple<int, Step, int> cases[]{{3, &setting::setting_speed_plus, 4},
                                           {4, &setting::setting_speed_plus, 4},
                                           {2, &setting::setting_speed_minus, 2},
                                           {3, &setting::setting_speed_minus, 2}};
  for (const auto& [start, press, end] : cases) {
    screen.speed = start;
    // Without the key, `HasKey` afterwards tells whether this very press saved something; a press
    // at a limit must not.
    ScrambledPrefs::DeleteKey(kSpeedKey);
    (screen.*press)();
    EXPECT_EQ(screen.speed, end) << start;
    EXPECT_EQ(ScrambledPrefs::HasKey(kSpeedKey), start != end);
    // The row sets `speed` behind the screen's back, so after a press without effect the text may
    // still be that of an earlier row.
    if (start != end) {
      EXPECT_EQ(screen.text_speed->Value(), std::to_string(end));
    }
  }
}

// Two mounts of each kind, each known by its name, and two riders.
class OldChooser : public GameTest {
 protected:
  del_character& Chooser() {
    // A place away from the origin, so that a test can tell that the mount appears where the
    // chooser stands.
    GameObject& object = CreateObject("chooser", {2, 1, 0});
    auto& chooser = object.Add<del_character>();
    for (auto* kind : {&chooser.dino, &chooser.wolf, &chooser.mushroom}) {
      for (int m = 0; m < 2; ++m) {
        // The size is read before the element is added, so each list gets "mount 0" and "mount 1".
        // The tag is what `Shown` finds them by.
        kind->emplace_back(fmt::format("mount {}", kind->size()),
                           [](GameObject& mount) { mount.SetTag(Tags::CHARACTER); });
      }
    }
    chooser.pers = {"dino", "wolf", "mushroom"};
    chooser.rider_text = {"ann", "bob"};
    chooser.num_rider = 1;
    chooser.scale = 2;
    chooser.num_character = CreateObject("kind").Add<Text>();
    chooser.num_rider_text = CreateObject("rider").Add<Text>();
    Frames();
    return chooser;
  }

  // Names every tagged mount in the scene, so one left behind after a step would show up as an
  // extra entry.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const Ref<GameObject>& mount : FindAllWithTag(Tags::CHARACTER)) {
      names.push_back(mount->Name());
    }
    return names;
  }
};

// The first key holds the kind and the second the mount within that kind's list: 1 and 1 give
// "wolf" and "mount 1".
TEST_F(OldChooser, ShowsTheSavedMountAndStepsWithinTheLists) {
  ScrambledPrefs::SetInt(kCharacterNumKey, 1);
  ScrambledPrefs::SetInt(kCharNumKey, 1);
  del_character& chooser = Chooser();
  EXPECT_EQ(Shown(), std::vector<std::string>{"mount 1"});
  EXPECT_EQ(FindWithTag(Tags::CHARACTER)->LocalScale(), Vec2{2});
  EXPECT_EQ(FindWithTag(Tags::CHARACTER)->Position(), Vec3(2, 1, 0));
  EXPECT_EQ(chooser.num_character->Value(), "wolf");

  chooser.righr_character();
  Frames();
  EXPECT_EQ(chooser.num_character->Value(), "mushroom");
  EXPECT_EQ(Shown().size(), 1);
  chooser.righr_character();  // There is no fourth kind.
  EXPECT_EQ(ScrambledPrefs::GetInt(kCharacterNumKey), 2);

  // Two presses with two riders: the first goes from 0 to 1, the second has nowhere to go and
  // leaves "bob".
  chooser.right_rider();
  chooser.right_rider();
  EXPECT_EQ(ScrambledPrefs::GetInt(kRiderKey), 1);
  EXPECT_EQ(chooser.num_rider_text->Value(), "bob");
}

// The first two pairs name a kind outside the three lists, the last two a mount outside a list of
// two.
TEST_F(OldChooser, ASavedMountThatNoListHasShowsNone) {
  for (const auto& [kind, mount] : {std::pair{5, 0}, {-1, 0}, {0, 9}, {1, -2}}) {
    ScrambledPrefs::SetInt(kCharacterNumKey, kind);
    ScrambledPrefs::SetInt(kCharNumKey, mount);
    const Ref<del_character> chooser = Chooser();
    EXPECT_THAT(Shown(), testing::IsEmpty()) << kind << ", " << mount;
    // Stepping on from a selection that shows nothing must be survivable too.
    chooser->righr();
    Frames();
    Destroy(chooser->Object());
  }
}

}  // namespace
}  // namespace ember
