#pragma once

#include "content/ui/widgets.h"
#include "platform/core/core.h"

// What online play shows over any scene. Each builder adds a hidden page below `canvas`.
namespace ember {

class ConnectionChecker;
struct Place;
class GooglePlayMultiplayerListener;

// A notice whose one button, or the back key, leaves online play for the menu.
Notice AddToMenuNotice(GameObject& canvas, std::string name, std::string titleKey, Sprite picture,
                       std::string textKey, std::string buttonName);
void AddNoConnectionScreen(GameObject& canvas, ConnectionChecker& checker);
void AddInvitationPopup(GameObject& canvas, GooglePlayMultiplayerListener& listener);
void AddUnavailableNotice(GameObject& canvas);
// A note that the player is not signed in to the games service, hidden unless sign-in failed.
void AddSignInNote(GameObject& screen, const Place& place);
// The games service's own screens: the waiting room, the inbox and the leaderboard.
void AddGamesServiceScreens(GameObject& canvas);

}  // namespace ember
