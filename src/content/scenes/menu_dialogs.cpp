/*
 * Builds the dialogs that open over a menu: the options with their list of languages, the daily
 * gifts, the review prompt and the level-up message. Each has a controller that takes the clicks
 * and holds the widgets or pages it works with. A dialog starts hidden, so where its controller
 * sits matters. The review and level-up controllers sit on the screen and hold the hidden panels,
 * while the daily reward's sits on its own dialog, which is therefore switched on at once.
 */
#include "content/scenes/menu_dialogs.h"

#include "content/ui/widgets.h"
#include "game_state/game_data.h"
#include "platform/storage/config.h"
#include "platform/storage/localisation.h"
#include "screens/menu/daily_reward.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/options.h"
#include "screens/menu/review_prompt.h"

namespace ember {
namespace {

constexpr size_t kGifts = 3;

// Returns the row, whose right part is free for the setting's widgets.
GameObject& AddSettingRow(GameObject& panel, std::string key, float y) {
  GameObject& row = AddPlate(panel, At({0, y}, {640, 100}), "inset");
  // The label spans x from -291 to -21, so widgets added to the row should stay to the right of
  // that.
  AddLabel(row, std::move(key), At({-156, 2}, {270, 70}), Inked(32, Anchor::kLeft));
  return row;
}

// The list of languages: two columns of as many rows as they need, the last one alone in the middle
// of its row; the dialog grows with the rows.
constexpr size_t kLanguageColumns = 2;
// Measured from middle to middle, so with the button's size below it leaves 14 between columns and
// 10 between rows.
constexpr Vec2 kLanguageSpacing{292, 98};
constexpr Vec2 kLanguageButton{278, 88};
constexpr float kLanguageListWidth = 660;
// The title above the rows and the margin below them.
constexpr float kLanguageListFrame = 118;
// The rows are centred in the panel and then lowered by this much. Of the frame's 118 units, 59 +
// 18 = 77 lie above the rows for the title and 41 below.
constexpr float kLanguageListDrop = 18;

// The list opens over the whole dialog, so that every language is a large target.
Dropdown& AddLanguageChoice(GameObject& row, GameObject& dialog) {
  auto& dropdown = MakeButton<Dropdown>(AddBox(row, "language", At({152, 2}, {308, 84})));
  DressButton(dropdown, {Hue::Blue});
  // The caption starts empty and is left to the dropdown, which is also given the list, the
  // choices and the button that dismisses it.
  dropdown.caption = AddText(dropdown.Object(), "", At({-22, -5}, {220, 54}), Outlined(30));
  AddIcon(dropdown.Object(), "down", At({114, -4}, {38, 38}));

  // The division rounds up: five languages give (5 + 2 - 1) / 2 = 3 rows, and the dialog becomes
  // 118 + 3 * 98 = 412 high.
  const size_t rows = (kLanguages.size() + kLanguageColumns - 1) / kLanguageColumns;
  const Dialog list = AddDialog(
      dialog, "languages", "options.language",
      {kLanguageListWidth, kLanguageListFrame + static_cast<float>(rows) * kLanguageSpacing.y},
      "blue");
  dropdown.list = list.root;
  dropdown.dismiss = PressOnBackKey(AddCloseButton(list.panel));
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const size_t row = i / kLanguageColumns;
    // The number of buttons in this row decides how they are centred. With five languages, row 2
    // has min(2, 5 - 4) = 1, so its button stands in the middle. The subtraction cannot wrap, as a
    // row begins at or before index i.
    const size_t inRow = std::min(kLanguageColumns, kLanguages.size() - row * kLanguageColumns);
    const Vec2 position{InRow(i % kLanguageColumns, inRow, kLanguageSpacing.x),
                        kLanguageListDrop + InRow(row, rows, kLanguageSpacing.y)};
    Button& choice = AddButton(list.panel, fmt::format("language_{}", kLanguages[i].tag),
                               {Hue::Blue}, At(position, kLanguageButton));
    AddText(choice.Object(), std::string(kLanguages[i].name), At({0, -5}, {240, 56}), Outlined(32));
    AddIcon(choice.Object(), "tick", At(Anchor::kTopRight, {-8, 10}, {54, 54}))
        .Object()
        .SetName("chosen");
    // The choices keep the order of kLanguages, so a position in one list is the same language in
    // the other.
    dropdown.choices.emplace_back(choice);
  }
  return dropdown;
}

// A page of the review prompt.
struct Question {
  // These are references into the scene, so a Question can be returned and dropped freely while
  // its page and buttons live on.
  GameObject& page;
  Button& yes;
  Button& no;
};

Question AddQuestion(GameObject& root, const std::string& topic, std::string_view icon,
                     ReviewScreenController& review) {
  const Dialog dialog = AddDialog(root, topic, "review.title", {700, 430}, "blue");
  // Forms the text keys from the topic: "like" gives review.like for the question and
  // review.like.yes and review.like.no for the answers.
  const auto key = [&](const char* part) { return fmt::format("review.{}{}", topic, part); };
  AddMotion(AddIcon(dialog.panel, icon, At({0, -96}, {96, 96})).Object(), "pulse");
  AddLabel(dialog.panel, key(""), At({0, 10}, {600, 100}), Inked(30));
  // Closing one page, by its button or the back key, ends the whole prompt rather than leading to
  // another page.
  OnClick(PressOnBackKey(AddCloseButton(dialog.panel)), review, &ReviewScreenController::CloseAll);
  return {dialog.root,
          AddButton(dialog.panel, "yes", {Hue::Green, "", key(".yes")}, At({152, 128}, {284, 88})),
          AddButton(dialog.panel, "no", {Hue::Blue, "", key(".no")}, At({-152, 128}, {284, 88}))};
}

}  // namespace

GameObject& AddOptions(GameObject& screen) {
  const Dialog dialog = AddDialog(screen, "options dialog", "options.title", {730, 560});
  auto& options = dialog.root.Add<OptionsController>();
  OnClick(AddCloseButton(dialog.panel), options, &OptionsController::GoBack);

  const Place last = At({252, 2}, {108, 84});
  const Place lastButOne = At({132, 2}, {108, 84});
  // The list is built under the dialog's root, not under its row, which is why both are passed.
  options.LanguageChoise =
      AddLanguageChoice(AddSettingRow(dialog.panel, "options.language", -150), dialog.root);
  options.MusicSwitch = AddSwitch(AddSettingRow(dialog.panel, "options.music", -40), "music",
                                  "music_on", "music_off", last);
  options.SoundsSwitch = AddSwitch(AddSettingRow(dialog.panel, "options.sounds", 70), "sounds",
                                   "sound_on", "sound_off", last);

  GameObject& controls = AddSettingRow(dialog.panel, "options.controls", 180);
  // The on and off pictures are the same here, because these two switches choose between kinds of
  // control and do not turn one thing on or off.
  options.ControlsChooseArrows = AddSwitch(controls, "arrows", "arrows", "arrows", lastButOne);
  options.ControlsChooseJoystick = AddSwitch(controls, "joystick", "joystick", "joystick", last);
  // Each switch names the other as its rival, so both must be made before they can be linked.
  options.ControlsChooseArrows->rivals = {options.ControlsChooseJoystick};
  options.ControlsChooseJoystick->rivals = {options.ControlsChooseArrows};
  return dialog.root;
}

void AddDailyReward(GameObject& screen) {
  const Dialog dialog = AddDialog(screen, "daily reward", "daily.title", {780, 450});
  dialog.root.SetActive(true);
  // The sound source is placed on the same object as the control that holds the coins' sound.
  dialog.root.Add<AudioSource>();
  auto& reward = dialog.root.Add<DailyRewardControl>();
  reward.CoinsCollectedAudio = Sound("effects/coins");
  OnClick(AddCloseButton(dialog.panel), reward, &DailyRewardControl::Close);
  AddLabel(dialog.panel, "daily.pick", At({0, -124}, {660, 60}), Inked(30));
  for (size_t i = 0; i < kGifts; ++i) {
    Button& gift = AddButton(dialog.panel, fmt::format("gift_{}", i), {Hue::Purple},
                             At({InRow(i, kGifts, 228), 52}, {208, 250}));
    // The gift's index is also that of its amount in CoinsValue, which gains one entry on each
    // pass.
    OnClick(gift, reward, &DailyRewardControl::PickReward, i);
    AddRays(gift.Object(), At({0, -6}, {210, 210}));
    AddMotion(AddIcon(gift.Object(), "gift", At({0, 0}, {150, 150})).Object(), "bob");
    Text& amount = AddText(gift.Object(), "", At({0, 20}, {200, 80}), Outlined(60, Palette::kGold));
    // The coins are a child of the amount, so one hidden object covers both, and they appear and
    // rise together.
    AddIcon(Hidden(AddMotion(amount.Object(), "rise")), "coins", At({0, -84}, {110, 110}));
    reward.CoinsValue.emplace_back(amount);
  }
}

void AddReviewPrompt(GameObject& screen) {
  using Review = ReviewScreenController;
  // The controller sits on the screen and only the box with the pages is hidden, so it can stay
  // active while nothing is shown.
  auto& review = screen.Add<Review>();
  review.applicationId = Use<Config>().String("review.applicationId");
  review.supportMail = Use<Config>().String("review.supportMail");
  review.Root = Hidden(AddBox(screen, "review"));

  const Question like = AddQuestion(*review.Root, "like", "heart", review);
  review.LikeScreen = like.page;
  // A yes to the first question leads to the rating page and a no to the page for writing to the
  // developer. On those two pages, yes goes to the market or the mail program, and no closes the
  // prompt.
  OnClick(like.yes, review, &Review::OpenRateScreen);
  OnClick(like.no, review, &Review::OpenWriteToDeveloperScreen);

  const Question rate = AddQuestion(*review.Root, "rate", "star", review);
  review.RateScreen = rate.page;
  OnClick(rate.yes, review, &Review::GoToMarketPage);
  OnClick(rate.no, review, &Review::CloseAll);

  const Question write = AddQuestion(*review.Root, "write", "mail", review);
  review.WriteToDeveloperScreen = write.page;
  OnClick(write.yes, review, &Review::GoToPostProgram);
  OnClick(write.no, review, &Review::CloseAll);
}

void AddLevelUpPopup(GameObject& screen) {
  const Dialog dialog = AddDialog(screen, "level up", "menu.level_up", {600, 420});
  // Placed on the screen rather than on the dialog, which is hidden until this controller shows
  // it.
  auto& levelUp = screen.Add<LevelUpController>();
  levelUp.LevelUpScreen = dialog.root;
  AddRays(dialog.panel, At({0, -36}, {280, 280}));
  GameObject& star = AddIcon(dialog.panel, "star", At({0, -36}, {160, 160})).Object();
  // The menu is built anew after each victory, so this is the level just reached.
  AddText(star, std::to_string(GameData::PlayerLevel()), At({0, 8}, {80, 60}), Outlined(50));
  Button& next = AddButton(dialog.panel, "continue", {Hue::Green, "next", "result.next"},
                           At({0, 124}, {300, 88}));
  // This dialog gets no close button, so the back key is given to the continue button and does the
  // same as a press on it.
  OnClick(PressOnBackKey(next), levelUp, &LevelUpController::ContinueBtn);
}

}  // namespace ember
