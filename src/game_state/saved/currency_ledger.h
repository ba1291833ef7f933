#pragma once

#include <string>
#include <string_view>

namespace ember {

// A currency kept as the totals ever gained (debit) and spent (credit). The balance is saved
// beside them only to show up a save that was tampered with.
class CurrencyLedger {
 public:
  explicit constexpr CurrencyLedger(std::string_view currency) : _currency(currency) {}

  int Debit() const;
  int Credit() const;

  // Debit minus credit. Reports a cheat if the saved balance says otherwise.
  int Balance() const;
  // The same, without the check.
  int UncheckedBalance() const;

  // Books the difference to `balance` as a gain or an expense.
  void Book(int balance) const;

 private:
  std::string Key(std::string_view suffix) const;

  std::string_view _currency;
};

}  // namespace ember
