#pragma once

#include "fuzz_support.h"
#include "online/wire/payload.h"

namespace ember::fuzz {

// Reads the payload as each of the records, as a handler might; whatever reads must come back the
// same through writing and reading again, and reading may throw only `std::exception`.
template <Record... Ts>
void CheckReadsAs(const Payload& payload) {
  const auto check = []<Record T>(const Payload& from, T*) {
    T record;
    try {
      record = from.As<T>();
    } catch (const std::exception&) {
      return;
    }
    const std::string written = WriteRecord(record);
    FUZZ_CHECK(WriteRecord(ParseRecord<T>(written)) == written);
  };
  (check(payload, static_cast<Ts*>(nullptr)), ...);
}

}  // namespace ember::fuzz
