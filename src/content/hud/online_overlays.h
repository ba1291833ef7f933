#pragma once

#include "platform/core/core.h"

// What online play shows over any scene. Each builder adds a hidden page below `canvas`.
namespace ember {

class ConnectionChecker;
class GooglePlayMultiplayerListener;

void AddNoConnectionScreen(GameObject& canvas, ConnectionChecker& checker);
void AddInvitationPopup(GameObject& canvas, GooglePlayMultiplayerListener& listener);
void AddUnavailableNotice(GameObject& canvas);
// The games service's own screens: the waiting room, the inbox and the leaderboard.
void AddGamesServiceScreens(GameObject& canvas);

}  // namespace ember
