/*
 * Builds the pages that online play lays over a scene: notices, the invitation popup and the games
 * service's screens. The builders hand the page roots or widgets to components, which decide later
 * what is shown. The service's three screens work by polling: at each update their component asks
 * which screen is open, shows that page and rewrites its rows from the service's lists. Buttons on
 * those pages just call the service, and the next update picks up the result.
 */
#include "content/hud/online_overlays.h"

#include "content/ui/widgets.h"
#include "game_state/game_data.h"
#include "online/friends/multiplayer_listener.h"
#include "online/friends/server_online_play.h"
#include "online/matchmaking/connection_checker.h"
#include "platform/storage/localisation.h"
#include "platform/text/unicode.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

// Rows are built once and reused, so a list shows five entries at most and the rest are left out.
constexpr size_t kRows = 5;
constexpr float kRowHeight = 76;
constexpr float kFirstRow = -150;

// Centres fall at -150, -74, 2, 78 and 154, with y growing downwards; the plates are 66 high,
// which leaves a gap of 10 between neighbours.
float RowY(size_t index) { return kFirstRow + static_cast<float>(index) * kRowHeight; }

// One row of a list on a dialog: a plate with a text, and perhaps a button at its right end.
struct Row {
  GameObject& plate;
  Text& text;
  Text& value;
  Image& mark;
  RawImage& avatar;
  // Empty on rows built without an action name, so it may be used just for the invitable players
  // and the invitations.
  Ref<Button> action;
};

// The value, the mark and the button overlap at the right end: the button covers x from 147 to
// 297, the mark from 243 to 289 and the value from 176 to 296. Whoever fills a row has to use one
// of them and leave the others empty or hidden. A button's name gets the index, as in "invite_0".
Row AddRow(GameObject& panel, size_t index, std::string_view actionName = {},
           const Face& actionFace = {}) {
  GameObject& plate = Hidden(AddPlate(panel, At({0, RowY(index)}, {620, 66}), "inset"));
  auto& avatar = AddBox(plate, "avatar", At(Anchor::kLeft, {34, 0}, {54, 54})).Add<RawImage>();
  Text& text = AddText(plate, "", At({-24, 0}, {420, 52}), Inked(28, Anchor::kLeft));
  Text& value = AddText(plate, "", At({236, 0}, {120, 52}), Inked(28, Anchor::kRight));
  Image& mark = AddIcon(plate, "tick", At({266, 0}, {46, 46}));
  Row row{plate, text, value, mark, avatar, {}};
  if (!actionName.empty()) {
    row.action = AddButton(plate, fmt::format("{}_{}", actionName, index), actionFace,
                           At({222, 0}, {150, 60}));
  }
  return row;
}

// Keeps the screen that the games service says is open on show, with its lists up to date.
class GamesServiceScreens final : public Component {
 public:
  Ref<GameObject> waitingRoom, inbox, leaderboard;
  Ref<Text> seats, leaderboardNote, inboxNote;
  std::vector<Row> members, invitable, invitations, scores;
  // Players' pictures by address; none while one is on its way or if it could not be had.
  std::map<std::string, std::shared_ptr<const Picture>> pictures;

 private:
  void Update() override {
    GamesService& service = Use<GamesService>();
    const GamesService::Screen open = service.OpenScreen();
    Show(waitingRoom, open == GamesService::Screen::WaitingRoom);
    Show(inbox, open == GamesService::Screen::Inbox);
    Show(leaderboard, open == GamesService::Screen::Leaderboard);
    if (open == GamesService::Screen::WaitingRoom) FillWaitingRoom(service);
    if (open == GamesService::Screen::Inbox) FillInbox(service);
    if (open == GamesService::Screen::Leaderboard) FillLeaderboard(service);
  }

  static void Show(const Ref<GameObject>& page, bool shown) {
    if (page && page->ActiveSelf() != shown) page->SetActive(shown);
  }

  static void Fill(Row& row, std::string text, std::string value = {}, std::string_view mark = {}) {
    row.plate.SetActive(true);
    row.text.SetValue(std::move(text));
    row.value.SetValue(std::move(value));
    row.mark.Object().SetActive(!mark.empty());
    if (!mark.empty()) row.mark.sprite = Icon(mark);
  }

  // Shows the player's picture on the row once it has come; each address is asked for once.
  void ShowPicture(Row& row, const games::Participant& who) {
    const std::string& url = who.AvatarUrl;
    // The map tells three cases apart: no entry means the picture was not asked for, a null entry
    // that it was asked for but is not here, and a picture that it can be drawn. The row's avatar
    // is hidden in the first two.
    const auto known = pictures.find(url);
    row.avatar.picture = known == pictures.end() ? nullptr : known->second;
    row.avatar.Object().SetActive(row.avatar.picture != nullptr);
    if (url.empty() || known != pictures.end() || !GooglePlayMultiplayerListener::Instance) return;
    // The empty entry goes in before the request: it keeps the next updates from asking again, and
    // an answer that came within the call would not be overwritten.
    pictures[url] = nullptr;
    // The answer may come after this component is gone, so the callback holds a Ref that it tests,
    // and its own copy of the address. On failure nothing is done: the null entry stays and this
    // component does not ask for the address again.
    GooglePlayMultiplayerListener::Instance->GetImageFromUrl(
        url,
        [self = Ref(*this), url](std::shared_ptr<const Picture> picture) {
          if (self) self->pictures[url] = std::move(picture);
        },
        [] {});
  }

  // Bounded as the player's own name is, whatever the other device sent.
  static std::string NameOf(const games::Participant& who) {
    return who.DisplayName.empty() ? Use<Localisation>().Get("online.no_name")
                                   : FirstLetters(who.DisplayName, GameData::kNameLetters);
  }

  // Members, invited players and players to invite share five places. With two members and one
  // invited player the count of used places ends at 3, so the invitable rows 0 and 1 move to
  // places 3 and 4 and the other three stay hidden. Without a room the count stays 0, and the
  // players to invite may take all five.
  void FillWaitingRoom(GamesService& service) {
    const auto& room = service.CurrentRoom();
    const std::vector<games::Participant> others = service.InvitablePlayers();
    size_t used = 0;
    if (room) {
      seats->SetValue(fmt::format("{} / {}", room->Members.size(), room->Seats));
      for (const auto& member : room->Members) {
        // The picture comes first because the next line moves the index on to the following row.
        if (used < members.size()) ShowPicture(members[used], member);
        if (used < members.size()) Fill(members[used++], NameOf(member), {}, "tick");
      }
      for (const auto& invited : room->Invited) {
        if (used < members.size()) ShowPicture(members[used], invited);
        if (used < members.size()) Fill(members[used++], NameOf(invited), {}, "clock");
      }
    } else {
      seats->SetKey("online.waiting");
    }
    for (size_t i = used; i < members.size(); ++i) members[i].plate.SetActive(false);
    // The players to invite fill the rows that the room leaves free.
    for (size_t i = 0; i < invitable.size(); ++i) {
      const bool shown = i < others.size() && used + i < kRows;
      invitable[i].plate.SetActive(shown);
      if (!shown) continue;
      invitable[i].text.SetValue(NameOf(others[i]));
      ShowPicture(invitable[i], others[i]);
      invitable[i].mark.Object().SetActive(false);
      // AddRow placed this row as if the list began at the top; it has to follow the number of
      // places the room takes, which can change between updates.
      invitable[i].plate.Get<Rect>()->position.y = RowY(used + i);
      // This runs at each update: without the unsubscribing, handlers would pile up and one press
      // would send the invitation many times over.
      invitable[i].action->Clicked.Unsubscribe(*this);
      const std::string id = others[i].Id;
      invitable[i].action->Clicked.Subscribe(*this, [id] { Use<GamesService>().Invite(id); });
    }
  }

  void FillInbox(GamesService& service) {
    const auto& all = service.Invitations();
    inboxNote->Object().SetActive(all.empty());
    for (size_t i = 0; i < invitations.size(); ++i) {
      invitations[i].plate.SetActive(i < all.size());
      if (i >= all.size()) continue;
      invitations[i].text.SetValue(NameOf(all[i].Inviter));
      ShowPicture(invitations[i], all[i].Inviter);
      invitations[i].mark.Object().SetActive(false);
      invitations[i].action->Clicked.Unsubscribe(*this);
      const std::string id = all[i].Id;
      invitations[i].action->Clicked.Subscribe(*this,
                                               [id] { Use<GamesService>().ChooseFromInbox(id); });
    }
  }

  void FillLeaderboard(GamesService& service) {
    const auto state = service.LeaderboardState();
    const auto& all = service.Leaderboard();
    // One label serves for loading, failure and an empty board. Once there are scores it is
    // hidden, though the key for an empty board is still set on it.
    leaderboardNote->Object().SetActive(state != GamesService::Loading::Done || all.empty());
    leaderboardNote->SetKey(state == GamesService::Loading::UnderWay ? "online.loading"
                            : state == GamesService::Loading::Failed
                                ? "online.unavailable.leaderboard"
                                : "online.leaderboard.empty");
    for (size_t i = 0; i < scores.size(); ++i) {
      const bool shown = state == GamesService::Loading::Done && i < all.size();
      scores[i].plate.SetActive(shown);
      if (shown) {
        Fill(scores[i], fmt::format("{}. {}", all[i].Rank, NameOf(all[i].Player)),
             std::to_string(all[i].Value));
        ShowPicture(scores[i], all[i].Player);
      }
    }
  }
};

// Neither the close button nor the back key hides the page: they close the screen in the service,
// and the next update of GamesServiceScreens hides it.
Dialog AddServiceDialog(GameObject& canvas, std::string name, std::string title) {
  const Dialog dialog = AddDialog(canvas, std::move(name), std::move(title), {760, 600}, "blue");
  OnClick(PressOnBackKey(AddCloseButton(dialog.panel)), [] { Use<GamesService>().CloseScreen(); });
  return dialog;
}

}  // namespace

Notice AddToMenuNotice(GameObject& canvas, std::string name, std::string titleKey, Sprite picture,
                       std::string textKey, std::string buttonName) {
  const Notice notice =
      AddNotice(canvas, std::move(name), std::move(titleKey), picture, std::move(textKey),
                std::move(buttonName), {Hue::Blue, "home", "online.to_menu"});
  AddMotion(notice.picture.Object(), "pulse");
  OnClick(PressOnBackKey(notice.button), [] { NoConnScreenController::GoToMenu(); });
  return notice;
}

void AddNoConnectionScreen(GameObject& canvas, ConnectionChecker& checker) {
  checker.NoConnectionScreen =
      AddToMenuNotice(canvas, "no connection", "online.no_connection.title", Icon("globe"),
                      "online.no_connection.text", "no_connection_menu")
          .dialog.root;
}

void AddInvitationPopup(GameObject& canvas, GooglePlayMultiplayerListener& listener) {
  const Dialog dialog = AddDialog(canvas, "invitation", "online.invitation.title", {700, 440});
  auto& popup = dialog.root.Add<InvintationPopup>();
  listener.InvintationPopup = dialog.root;
  // The inviter's picture covers the friends' mark once it has come.
  AddIcon(dialog.panel, "friends", At({-220, -40}, {120, 120}));
  popup.InvitingAvatar = Hidden(AddBox(dialog.panel, "avatar", At({-220, -40}, {120, 120})));
  popup.InvitingAvatar->Add<RawImage>();
  popup.InvitingName =
      AddText(dialog.panel, "", At({70, -70}, {440, 64}), Inked(40, Anchor::kLeft));
  AddLabel(dialog.panel, "online.invitation.text", At({70, -10}, {440, 60}),
           Inked(28, Anchor::kLeft));
  OnClick(AddButton(dialog.panel, "accept", {Hue::Green, "play", "online.invitation.accept"},
                    At({152, 128}, {284, 88})),
          popup, &InvintationPopup::AcceptButtonClick);
  OnClick(
      PressOnBackKey(AddButton(dialog.panel, "decline", {Hue::Red, "", "online.invitation.decline"},
                               At({-152, 128}, {284, 88}))),
      popup, &InvintationPopup::DeclineButtonClick);
}

void AddUnavailableNotice(GameObject& canvas) {
  const Notice page = AddNotice(canvas, "unavailable", "online.unavailable.title", Icon("lock"),
                                "online.unavailable.friends", "unavailable_back",
                                {Hue::Blue, "back", "online.back"});
  // The component sits on the canvas and not on the page, so that it stays active while the page
  // is hidden.
  auto& notice = canvas.Add<UnavailableNotice>();
  notice.Root = page.dialog.root;
  notice.Message = page.text;
  OnClick(PressOnBackKey(page.button), notice, &UnavailableNotice::Close);
}

void AddSignInNote(GameObject& screen, const Place& place) {
  Text& note = AddLabel(screen, "online.signed_out", place, Outlined(24, Palette::kWhite));
  // Just the text is switched off; its object stays active, so the FailLogin on it can still run.
  note.SetEnabled(false);
  note.Object().Add<FailLogin>();
}

void AddGamesServiceScreens(GameObject& canvas) {
  // On the canvas, which stays active when the three pages are hidden; on one of the pages the
  // polling would stop as soon as that page was hidden.
  auto& screens = canvas.Add<GamesServiceScreens>();

  const Dialog room = AddServiceDialog(canvas, "waiting room", "online.waiting_room.title");
  screens.waitingRoom = room.root;
  screens.seats = AddText(room.panel, "", At({0, -220}, {600, 50}), Inked(30));
  for (size_t i = 0; i < kRows; ++i) screens.members.push_back(AddRow(room.panel, i));
  for (size_t i = 0; i < kRows; ++i) {
    screens.invitable.push_back(AddRow(room.panel, i, "invite", {Hue::Green, "", "online.invite"}));
  }

  const Dialog inbox = AddServiceDialog(canvas, "inbox", "online.inbox.title");
  screens.inbox = inbox.root;
  screens.inboxNote = AddLabel(inbox.panel, "online.inbox.empty", At({0, 0}, {600, 80}), Inked(30));
  for (size_t i = 0; i < kRows; ++i) {
    screens.invitations.push_back(
        AddRow(inbox.panel, i, "join", {Hue::Green, "", "online.invitation.accept"}));
  }

  const Dialog board = AddServiceDialog(canvas, "leaderboard", "online.leaderboard.title");
  screens.leaderboard = board.root;
  screens.leaderboardNote =
      AddLabel(board.panel, "online.loading", At({0, 40}, {600, 80}), Inked(30));
  AddIcon(screens.leaderboardNote->Object(), "trophy", At({0, -110}, {120, 120}));
  for (size_t i = 0; i < kRows; ++i) screens.scores.push_back(AddRow(board.panel, i));
}

}  // namespace ember
