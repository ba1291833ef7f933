/*
 * Waits for a certain level and then opens a small dialog at its first page. Start hides
 * everything and launches a routine that polls the current level. After that the pages are swapped
 * through ShowOnly, and going to the store or to the mail closes the dialog first.
 */
#include "screens/menu/review_prompt.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "platform/services/url_opener.h"

namespace ember {
namespace {

// Level names are compared as text, so the match has to be exact.
constexpr std::string_view kLevelToAskAt = "5";
constexpr Seconds kCheckPeriod{5};

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

void ReviewScreenController::HideAll() {
  for (const auto& page : {LikeScreen, RateScreen, WriteToDeveloperScreen}) ExtUtils::Disable(page);
}

void ReviewScreenController::CloseAll() {
  HideAll();
  ExtUtils::Disable(Root);
}

void ReviewScreenController::GoToMarketPage() {
  CloseAll();
  Log::Debug("{}", applicationId);
  OpenUrl("market://details?id=" + applicationId);
}

void ReviewScreenController::GoToPostProgram() {
  CloseAll();
  SendEmail();
}

void ReviewScreenController::SendEmail() const {
  OpenUrl(fmt::format("mailto:{}?subject={}&body=", supportMail, MyEscapeURL("Don't like game")));
  Log::Debug("Open Email writing");
}

std::string ReviewScreenController::MyEscapeURL(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    // The cast keeps bytes above 0x7F from being formatted as negative numbers. A space becomes
    // %20 and an apostrophe %27.
    escaped += IsUnreserved(c) ? std::string{c} : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return escaped;
}

void ReviewScreenController::Start() {
  CloseAll();
  StartRoutine(WaitForTheMoment());
}

Routine ReviewScreenController::WaitForTheMoment() {
  // The flag is static, so a controller created after the dialog has opened skips the loop.
  while (!_opened) {
    const Ref<LevelInfo> level = GameData::CurrentLevel();
    if (level && level->levelName == kLevelToAskAt) {
      _opened = true;
      ExtUtils::Enable(Root);
      ShowOnly(LikeScreen);
    }
    co_await kCheckPeriod;
  }
}

// Leaves Root alone, so a page is visible only while Root is enabled.
void ReviewScreenController::ShowOnly(Ref<GameObject> page) {
  HideAll();
  ExtUtils::Enable(page);
}

}  // namespace ember
