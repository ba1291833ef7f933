#include "platform/storage/save_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/core/log.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// What SQLite keeps beside a database: the game's own write-ahead log and its index, and the
// rollback journal of a file written in the older mode, as an outside tool may leave it.
constexpr std::string_view kLogEnding = "-wal";
constexpr std::string_view kIndexEnding = "-shm";
constexpr std::string_view kRollbackEnding = "-journal";
constexpr std::array kSideEndings{kLogEnding, kIndexEnding, kRollbackEnding};
constexpr int kLockWaitAtStartMs = 500;
constexpr int kPrimaryCodeMask = 0xff;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  // The statements are fixed, so a plain error means that the table is not the game's.
  bool MeansDamage() const {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
  }

  int code;
};

fs::path WithEnding(fs::path path, std::string_view ending) { return path.concat(ending); }

bool IsWriteProtected(const fs::path& path) {
  return access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0;
}

bool HasSideFile(const fs::path& path, std::string_view ending) {
  std::error_code error;
  return fs::file_size(WithEnding(path, ending), error) > 0 && !error;
}

// Opens the file without locks or helper files, which takes neither disk space nor rights.
std::string UntouchingUri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
  return uri + "?immutable=1";
}

}  // namespace

// An open database. Closing it rolls back whatever was not committed.
class SaveFile::Connection {
 public:
  Connection(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Check(result);
  }

  void WaitForLocks(int milliseconds) { sqlite3_busy_timeout(_database.get(), milliseconds); }

  // Runs one statement and gives the first two columns of its rows.
  Values Run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement,
                                                                           &sqlite3_finalize);
    int index = 0;
    for (const std::string_view text : parameters) {
      Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8));
    }
    Values rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
      rows.emplace(Column(statement, 0), Column(statement, 1));
    }
    return rows;
  }

  Values ReadAll() {
    // A file cut off within a page would otherwise read as if it merely held less.
    if (!Run("PRAGMA quick_check").contains("ok")) throw SqliteError(SQLITE_CORRUPT, "damaged");
    const bool hasTable = !Run("SELECT name FROM sqlite_master WHERE name = 'preferences'").empty();
    return hasTable ? Run("SELECT key, value FROM preferences") : Values{};
  }

 private:
  static std::string Column(sqlite3_stmt* statement, int index) {
    if (index >= sqlite3_column_count(statement)) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }

  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    std::string message = sqlite3_errmsg(_database.get());
    // SQLite's own words are the same for a folder, a file without rights and a failing disk.
    const int primary = result & kPrimaryCodeMask;
    const int system = sqlite3_system_errno(_database.get());
    if (system != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)) {
      message = fmt::format("{}: {}", message, std::strerror(system));
    }
    throw SqliteError(result, message);
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, &sqlite3_close};
};

SaveFile::SaveFile(fs::path path) : _path(fs::absolute(path)) {}

SaveFile::~SaveFile() = default;

SaveFile::Values SaveFile::Read() {
  std::error_code error;
  if (!fs::exists(_path, error) && !error) return {};
  try {
    return ReadIntact();
  } catch (const SqliteError& failure) {
    // Starting afresh over a save that is merely out of reach would write over it later.
    if (!failure.MeansDamage()) {
      throw std::runtime_error(
          fmt::format("The save file {} cannot be read ({}) and was left as it is", _path.string(),
                      failure.what()));
    }
  }
  _setAside = MoveAside();
  return {};
}

SaveFile::Values SaveFile::ReadIntact() const {
  // A write cut short in rollback mode leaves half its pages in the file and the old ones in the
  // journal; only a writable open puts them back. Where the save is write-protected, that open
  // fails as out of reach, which leaves both files as they are.
  if (HasSideFile(_path, kRollbackEnding)) {
    Connection recovering(_path, SQLITE_OPEN_READWRITE);
    recovering.WaitForLocks(kLockWaitAtStartMs);
    return recovering.ReadAll();
  }
  // Without a log the file is complete by itself, and the folder's lock keeps writers away. This
  // open takes neither locks nor helper files, so a save on a full disk or a read-only one reads.
  if (!HasSideFile(_path, kLogEnding)) {
    return Connection(UntouchingUri(_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
  }
  Connection reader(_path, SQLITE_OPEN_READONLY);
  reader.WaitForLocks(kLockWaitAtStartMs);
  return reader.ReadAll();
}

fs::path SaveFile::MoveAside() const {
  std::error_code error;
  fs::path aside = WithEnding(_path, ".damaged");
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = WithEnding(_path, fmt::format(".damaged-{}", number));
  }
  fs::rename(_path, aside, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("The save file {} is damaged and cannot be moved aside: {}", _path.string(),
                    error.message()));
  }
  // Apart, a journal would be applied to the wrong file or deleted as stale.
  for (const std::string_view ending : kSideEndings) {
    fs::rename(WithEnding(_path, ending), WithEnding(aside, ending), error);
  }
  Log::Warning("The save file is damaged. It was moved to {}, and the game starts afresh.",
               aside.string());
  return aside;
}

void SaveFile::Write(const Changes& changes) {
  try {
    if (!_writer) {
      // SQLite would leave helper files behind that are as protected as the save.
      if (IsWriteProtected(_path)) throw SqliteError(SQLITE_READONLY, "it is read-only");
      _writer = std::make_unique<Connection>(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
      // A commit then outlives the process without making the frame wait for the disk.
      _writer->Run("PRAGMA journal_mode = WAL");
      _writer->Run("PRAGMA synchronous = NORMAL");
      _writer->Run(
          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL) "
          "WITHOUT ROWID");
    }
    _writer->Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      if (value) {
        _writer->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, *value});
      } else {
        _writer->Run("DELETE FROM preferences WHERE key = ?", {key});
      }
    }
    _writer->Run("COMMIT");
  } catch (const SqliteError& failure) {
    _writer.reset();
    throw std::runtime_error(
        fmt::format("Your progress cannot be saved to {} ({})", _path.string(), failure.what()));
  }
}

}  // namespace ember
