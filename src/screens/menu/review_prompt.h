#pragma once

#include <string>
#include <string_view>

#include "platform/core/core.h"

namespace ember {

// Asks, once in a run, whether the player likes the game, and leads to the store or to a mail.
class ReviewScreenController final : public Component {
 public:
  void OpenRateScreen() { ShowOnly(RateScreen); }
  void OpenWriteToDeveloperScreen() { ShowOnly(WriteToDeveloperScreen); }
  void HideAll();
  void CloseAll();

  void GoToMarketPage();
  void GoToPostProgram();
  void SendEmail() const;
  // Percent-encodes a text for a link's query.
  static std::string MyEscapeURL(std::string_view url);

  Ref<GameObject> Root;
  Ref<GameObject> LikeScreen;
  Ref<GameObject> RateScreen;
  Ref<GameObject> WriteToDeveloperScreen;
  std::string applicationId;
  std::string supportMail;

 private:
  void Start() override;
  Routine WaitForTheMoment();
  void ShowOnly(Ref<GameObject> page);

  static inline PerBoot<bool> _opened;
};

}  // namespace ember
