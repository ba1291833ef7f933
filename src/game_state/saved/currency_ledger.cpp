/*
 * Keeps each balance as the difference of two running totals, stored under keys derived from the
 * currency's name. Booking raises one total and then writes the plain balance. A checked read
 * compares the two and reports a mismatch, yet still returns the figure worked out from the
 * totals.
 */
#include "game_state/saved/currency_ledger.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/game_data.h"

namespace ember {
namespace {

constexpr std::string_view kDebit = "_debit";
constexpr std::string_view kCredit = "_credit";

// The totals wrap round, which keeps their difference right however much has passed through.
int Wrapped(std::int64_t total) { return static_cast<int>(total); }

}  // namespace

int CurrencyLedger::Debit() const { return ScrambledPrefs::GetInt(Key(kDebit)); }

int CurrencyLedger::Credit() const { return ScrambledPrefs::GetInt(Key(kCredit)); }

int CurrencyLedger::UncheckedBalance() const { return Wrapped(std::int64_t{Debit()} - Credit()); }

int CurrencyLedger::Balance() const {
  const int balance = UncheckedBalance();
  if (balance != ScrambledPrefs::GetInt(_currency)) {
    Log::Error("CHEATER!");
    FirebaseHelper::PlayerTryToCheat(GameData::GUID(), std::string(_currency));
  }
  return balance;
}

void CurrencyLedger::Book(int balance) const {
  // From a balance of 200, booking 150 gives a gain of -50, so credit grows by 50. The 64-bit
  // subtraction cannot overflow.
  const std::int64_t gain = std::int64_t{balance} - UncheckedBalance();
  if (gain > 0) {
    ScrambledPrefs::SetInt(Key(kDebit), Wrapped(Debit() + gain));
  } else {
    ScrambledPrefs::SetInt(Key(kCredit), Wrapped(Credit() - gain));
  }
  ScrambledPrefs::SetInt(_currency, balance);
}

std::string CurrencyLedger::Key(std::string_view suffix) const {
  return fmt::format("{}{}", _currency, suffix);
}

}  // namespace ember
