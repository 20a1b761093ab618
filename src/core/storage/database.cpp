/*
 * Wraps one SQLite connection to a program database, which only Open creates. Open checks that the
 * file really is a database with tables, registers three SQL functions and, unless read-only,
 * switches to WAL. Statements are prepared once and cached by their exact text. Each call binds
 * QVariant values to a cached statement, steps it, and resets it so it holds nothing between uses.
 * Rows are either read whole into a RecordSet that keeps the connection alive through
 * shared_from_this, or passed to a callback one row at a time. Column lists are cached per table
 * and dropped whenever a statement looks like a schema change or the pages are replaced.
 * Whole-file copies use SQLite's online backup, and Transaction pairs Begin with Commit or a
 * rollback at scope end.
 */
#include "core/storage/database.h"

#include <QDateTime>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <sqlite3.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/storage/db_datetime.h"
#include "core/storage/record_set.h"

namespace brindale::storage {
namespace {
// Ten seconds, for each connection's busy handler; CopyPages also uses it to limit its retries,
// which are 20 ms apart, to about 500.
constexpr int kBusyTimeoutMs = 10000;

// Doubles every embedded quote and wraps the result in quotes, so my"tab becomes "my""tab" and is
// read as one identifier.
QString Quoted(const QString& identifier) {
  QString q = identifier;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

// Dates kept by SQL functions are compared through the serial day number.
void SqlSerialDayNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // A NULL or unreadable date gives SQL NULL, so any comparison against it is neither true nor
  // false and the row does not match.
  if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const QDateTime when = FromDbText(QString::fromUtf8(text));
  if (!when.isValid()) {
    sqlite3_result_null(ctx);
    return;
  }
  // Days since the serial epoch plus the elapsed fraction of the day: the epoch day itself gives
  // 0, and noon on it gives 0.5.
  sqlite3_result_double(ctx, SerialDayNumber(when));
}

QString TextArgument(sqlite3_value* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// In UTF-8 every byte of a non-ASCII character is 0x80 or above, so one such byte is enough to
// rule out the fast path.
bool IsAscii(const unsigned char* bytes, int count) {
  for (int i = 0; i < count; ++i)
    if (bytes[i] >= 0x80) return false;
  return true;
}

// Only A to Z are shifted, by 32: 'Q' (81) becomes 'q' (113), and every other byte is left as it
// is.
unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Whether `part` occurs in `text`, letter case aside, when both are ASCII
// (as most searched texts are): no conversion to QString for each row of a
// search. Nothing when either holds other characters.
std::optional<bool> AsciiContains(const unsigned char* text, int textBytes, const unsigned char* part, int partBytes) {
  if (!IsAscii(part, partBytes) || !IsAscii(text, textBytes)) return std::nullopt;
  // Tries each start position in turn. For text "Hello" and part "LL", the match is found at
  // position 2. An empty part matches at once, and a part longer than the text never enters the
  // loop, which gives false.
  for (int at = 0; at + partBytes <= textBytes; ++at) {
    int i = 0;
    while (i < partBytes && AsciiLower(text[at + i]) == AsciiLower(part[i])) ++i;
    if (i == partBytes) return true;
  }
  return false;
}

// contains_text(text, part): 1 when `part` occurs in `text` as written,
// letter case aside. A search bound as a value stays a literal: "%", "_"
// and quotes in it are plain characters, which LIKE would not grant.
void SqlContainsText(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // A NULL on either side counts as not found (0) rather than NULL, so such a row simply drops out
  // of a search.
  if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  const auto* text = sqlite3_value_text(argv[0]);
  const int textBytes = sqlite3_value_bytes(argv[0]);
  const auto* part = sqlite3_value_text(argv[1]);
  const int partBytes = sqlite3_value_bytes(argv[1]);
  if (const std::optional<bool> found = AsciiContains(text, textBytes, part, partBytes)) {
    sqlite3_result_int(ctx, *found ? 1 : 0);
    return;
  }
  // Reached only with non-ASCII input: both values become QString and Qt compares them with its
  // case folding for all letters.
  sqlite3_result_int(ctx, TextArgument(argv[0]).contains(TextArgument(argv[1]), Qt::CaseInsensitive) ? 1 : 0);
}

// time_text(stored, format): a stored date-time written with a QDateTime
// format, so a query can compare the very text a window shows.
void SqlTimeText(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QDateTime when = FromDbText(TextArgument(argv[0]));
  if (!when.isValid()) {
    sqlite3_result_null(ctx);
    return;
  }
  // The C locale keeps month and day names the same whatever the user's locale. The text is a
  // local buffer, so SQLITE_TRANSIENT makes SQLite copy it before the buffer is freed.
  const QByteArray text = QLocale::c().toString(when, TextArgument(argv[1])).toUtf8();
  sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A brand-new file opened by two processes may answer BUSY to the journal
// switch at once, busy timeout or not; try again for a while.
int EnableWal(sqlite3* db) {
  // Starts as BUSY so a loop that never runs still reports failure. Other errors end the loop at
  // once, and busy answers are retried up to 200 times, 25 ms apart, which is about five seconds.
  int rc = SQLITE_BUSY;
  for (int attempt = 0; attempt < 200; ++attempt) {
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
    QThread::msleep(25);
  }
  return rc;
}

// Maps each value's storage type to a QVariant: integers become qlonglong, and SQL NULL becomes an
// invalid QVariant.
QVariant ReadColumn(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
      return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                        sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
      return QVariant(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i)));
    default:
      return QVariant();
  }
}
}  // namespace

// Private, so every instance comes from Open inside a shared_ptr, which ReadRows needs for
// shared_from_this.
Database::Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}

Database::~Database() {
  // Every cached statement is finalized first; otherwise sqlite3_close_v2 would keep the
  // connection alive until they were.
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

Result<std::shared_ptr<Database>> Database::Open(const QString& path, Mode mode, const QString&) {
  const bool create = mode == Mode::CreateNew;
  // A missing file gets its own message here, before SQLite is asked to open it.
  if (!create && !QFileInfo(path).isFile())
    return MakeError(kDbCannotOpen, QStringLiteral("The database \"%1\" does not exist.").arg(path));
  sqlite3* raw = nullptr;
  // CreateNew adds CREATE, so it also opens a file that already exists. ReadOnly never gets CREATE
  // or write access.
  const int access =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  // FULLMUTEX serializes every call made on this connection, so it can be used from several
  // threads.
  int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, access | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // When raw is null, SQLite could not allocate a handle, so there is no error text to read.
    QString why = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
    sqlite3_close_v2(raw);
    return MakeError(kDbCannotOpen, QStringLiteral("The database \"%1\" cannot be opened: %2").arg(path, why));
  }
  // The Database object is made before the checks so that Scalar and LastError can be used. On any
  // early return the shared_ptr is destroyed, which closes the handle.
  std::shared_ptr<Database> db(new Database(raw, path));
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // With extended codes off, LastError can compare primary codes such as SQLITE_BUSY directly.
  sqlite3_extended_result_codes(raw, 0);
  // Reading the schema is the first touch of the file: garbage fails here.
  auto tables = db->Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
  if (!tables) {
    if (tables.error().code == kDbNotADatabase) return NotABrindaleDatabase(path);
    return tables.error();
  }
  // CreateNew accepts a file with no tables; any other mode refuses it.
  if (!create && tables->toLongLong() == 0) return NotABrindaleDatabase(path);
  // The functions are registered only once the file is known to be a database. Marking them
  // deterministic lets SQLite reuse their results and use them in indexes.
  sqlite3_create_function(raw, "cdbl", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlSerialDayNumber, nullptr,
                          nullptr);
  sqlite3_create_function(raw, "contains_text", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlContainsText,
                          nullptr, nullptr);
  sqlite3_create_function(raw, "time_text", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlTimeText, nullptr,
                          nullptr);
  if (mode == Mode::ReadOnly) return db;
  rc = EnableWal(raw);
  if (rc != SQLITE_OK) return db->LastError(rc);
  // Deleted and replaced values are overwritten, not left in free space:
  // the password book's entries were once stored in the clear.
  if (Status s = db->ExecuteScript(QStringLiteral("PRAGMA synchronous=NORMAL; PRAGMA secure_delete=ON;")); !s)
    return s.error();
  // Only a file this call may have created is limited to owner read and write.
  if (create) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return db;
}

Error NotABrindaleDatabase(const QString& path) {
  return MakeError(kDbNotADatabase,
                   QStringLiteral("The file \"%1\" is not a Brindale database or is damaged.").arg(path));
}

// Turns SQLite codes into the program's own: busy or locked becomes kDbBusy, not-a-database or
// corrupt becomes kDbNotADatabase, and a "no such table" message becomes kDbNoSuchTable.
// Everything else is a failed statement.
Error Database::LastError(int code) const {
  const QString text = QString::fromUtf8(sqlite3_errmsg(db_));
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    return MakeError(kDbBusy, QStringLiteral("The database \"%1\" is in use: %2").arg(path_, text));
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
    return MakeError(kDbNotADatabase, QStringLiteral("The database \"%1\" is damaged: %2").arg(path_, text));
  if (text.startsWith(QStringLiteral("no such table"))) return MakeError(kDbNoSuchTable, text);
  return MakeError(kDbStatementFailed, text);
}

// The cache key is the exact SQL text, so texts that differ only in spacing are prepared
// separately, and entries stay until the destructor.
Result<sqlite3_stmt*> Database::Prepare(const QString& sql) {
  const std::string key = sql.toStdString();
  if (auto it = statements_.find(key); it != statements_.end()) {
    // A reused statement is reset and its old values cleared, so nothing bound for its last run
    // carries over.
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* stmt = nullptr;
  const int rc =
      sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) return LastError(rc);
  statements_.emplace(key, stmt);
  return stmt;
}

Status Database::Bind(sqlite3_stmt* stmt, const QVariantList& params) {
  // The number of values must match the number of placeholders exactly; with two "?" and three
  // values, nothing is bound.
  if (params.size() != sqlite3_bind_parameter_count(stmt))
    return MakeError(kDbStatementFailed, QStringLiteral("Statement expects %1 values, got %2.")
                                             .arg(sqlite3_bind_parameter_count(stmt))
                                             .arg(params.size()));
  for (int i = 0; i < params.size(); ++i) {
    const QVariant& v = params[i];
    const int n = i + 1;
    int rc = SQLITE_OK;
    // A null QString is not bound as NULL: it goes to the default case and becomes empty text.
    if (v.isNull() && v.typeId() != QMetaType::QString) {
      rc = sqlite3_bind_null(stmt, n);
    } else {
      switch (v.typeId()) {
        case QMetaType::Bool:
          rc = sqlite3_bind_int(stmt, n, v.toBool() ? 1 : 0);
          break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
          // Every narrower integer type is widened to 64 bits.
          rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
          break;
        case QMetaType::ULongLong:
          rc = sqlite3_bind_int64(stmt, n, static_cast<sqlite3_int64>(v.toULongLong()));
          break;
        case QMetaType::Double:
        case QMetaType::Float:
          rc = sqlite3_bind_double(stmt, n, v.toDouble());
          break;
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
          // Dates are stored as "YYYY-MM-DD HH:MM:SS" text, the form FromDbText reads fastest; a
          // QDate is stored as that day at midnight.
          const QString text = v.typeId() == QMetaType::QDate ? ToDbText(v.toDate()) : ToDbText(v.toDateTime());
          const QByteArray utf8 = text.toUtf8();
          rc = sqlite3_bind_text(stmt, n, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
          break;
        }
        case QMetaType::QByteArray: {
          const QByteArray bytes = v.toByteArray();
          rc = sqlite3_bind_blob(stmt, n, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
          break;
        }
        // Any other type is bound as its toString text.
        default: {
          const QByteArray utf8 = v.toString().toUtf8();
          rc = sqlite3_bind_text(stmt, n, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        }
      }
    }
    // Binding stops at the first failure. The values already bound are cleared by Prepare the next
    // time the statement is used.
    if (rc != SQLITE_OK) return LastError(rc);
  }
  return Status::Ok();
}

Status Database::Execute(const QString& sql, const QVariantList& params) {
  // Any rows are stepped through and discarded. The reset afterwards leaves the cached statement
  // holding no lock until its next use.
  ForgetColumnsOnSchemaChange(sql);
  auto stmt = Prepare(sql);
  if (!stmt) return stmt.error();
  if (auto bound = Bind(*stmt, params); !bound) return bound;
  int rc;
  while ((rc = sqlite3_step(*stmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(*stmt);
  if (rc != SQLITE_DONE) return LastError(rc);
  return Status::Ok();
}

void Database::ForgetColumnsOnSchemaChange(const QString& sql) {
  // Looked at in place: this runs before every statement.
  qsizetype start = 0;
  while (start < sql.size() && sql[start].isSpace()) ++start;
  // The first six characters after leading spaces are checked, so "  create table x" matches.
  // "DROP T" catches DROP TABLE but not other DROPs, and a shorter statement never matches.
  const QStringView head = QStringView(sql).mid(start, 6);
  const auto is = [&](QLatin1String word) { return head.compare(word, Qt::CaseInsensitive) == 0; };
  if (is(QLatin1String("ALTER ")) || is(QLatin1String("CREATE")) || is(QLatin1String("DROP T"))) columns_.clear();
}

Status Database::ExecuteScript(const QString& sql) {
  ForgetColumnsOnSchemaChange(sql);
  char* message = nullptr;
  // sqlite3_exec runs the statements in order and stops at the first one that fails. The
  // statements before it stay done unless a transaction undoes them.
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return Status::Ok();
  Error error = LastError(rc);
  if (message) {
    // SQLite's own message for the failing statement replaces the generic text; it must be freed
    // with sqlite3_free.
    error.message = QString::fromUtf8(message);
    sqlite3_free(message);
  }
  return error;
}

Result<RecordSet> Database::ReadRows(const QString& sql, const QVariantList& params, const QString& table) {
  auto stmt = Prepare(sql);
  if (!stmt) return stmt.error();
  if (auto bound = Bind(*stmt, params); !bound) return bound.error();
  RecordSet set;
  set.db_ = shared_from_this();
  set.table_ = table;
  // OpenTable puts the rowid in column 0. It is kept in rowids_ rather than among the fields, so
  // field positions start at 0 either way.
  const int first = table.isEmpty() ? 0 : 1;  // table sets carry the rowid first
  const int count = sqlite3_column_count(*stmt);
  for (int i = first; i < count; ++i) {
    const QString name = QString::fromUtf8(sqlite3_column_name(*stmt, i));
    const char* decl = sqlite3_column_decltype(*stmt, i);
    set.index_.insert(name.toLower(), static_cast<int>(set.columns_.size()));
    set.columns_.append(name);
    // A column computed by an expression has no declared type and gets an empty string.
    set.declaredTypes_.push_back(decl ? QString::fromUtf8(decl).toUpper() : QString());
  }
  int rc;
  while ((rc = sqlite3_step(*stmt)) == SQLITE_ROW) {
    std::vector<QVariant> row;
    row.reserve(count - first);
    for (int i = first; i < count; ++i) row.push_back(ReadColumn(*stmt, i));
    set.rows_.push_back(std::move(row));
    if (first) set.rowids_.push_back(sqlite3_column_int64(*stmt, 0));
  }
  sqlite3_reset(*stmt);
  // An error part-way through returns no rows at all, even those already read.
  if (rc != SQLITE_DONE) return LastError(rc);
  return set;
}

// Passing an empty table name keeps every column as a field and gives the set no rowids.
Result<RecordSet> Database::Query(const QString& sql, const QVariantList& params) { return ReadRows(sql, params, {}); }

Status Database::EachRow(const QString& sql, const QVariantList& params,
                         const std::function<Status(const QVariantList& row)>& each) {
  auto stmt = Prepare(sql);
  if (!stmt) return stmt.error();
  if (auto bound = Bind(*stmt, params); !bound) return bound;
  const int count = sqlite3_column_count(*stmt);
  // One list is reused for every row, so `each` may only rely on its contents during that call.
  QVariantList row;
  int rc;
  while ((rc = sqlite3_step(*stmt)) == SQLITE_ROW) {
    row.clear();
    for (int i = 0; i < count; ++i) row.append(ReadColumn(*stmt, i));
    // The statement is reset before returning, so a callback that stops early leaves no read lock
    // behind.
    if (Status s = each(row); !s) {
      sqlite3_reset(*stmt);
      return s;
    }
  }
  sqlite3_reset(*stmt);
  return rc == SQLITE_DONE ? Status::Ok() : Status(LastError(rc));
}

Result<RecordSet> Database::OpenTable(const QString& table, const QString& where, const QVariantList& params,
                                      const QString& orderBy) {
  // The table's columns are known (and cached) exactly when it exists.
  if (auto columns = Columns(table); !columns) return columns.error();
  // The rowid comes first under a fixed alias, and ReadRows removes it from the fields. `where`
  // and `orderBy` are appended as written.
  QString sql = QStringLiteral("SELECT rowid AS \"__rowid__\", * FROM ") + Quoted(table);
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
  return ReadRows(sql, params, table);
}

Result<QVariant> Database::Scalar(const QString& sql, const QVariantList& params) {
  auto stmt = Prepare(sql);
  if (!stmt) return stmt.error();
  if (auto bound = Bind(*stmt, params); !bound) return bound.error();
  // Only the first row is read; the reset below discards any others, and no row leaves a null
  // QVariant.
  const int rc = sqlite3_step(*stmt);
  QVariant value;
  if (rc == SQLITE_ROW) value = ReadColumn(*stmt, 0);
  sqlite3_reset(*stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return LastError(rc);
  return value;
}

void Database::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

qint64 Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Database::ChangedRows() const { return sqlite3_changes(db_); }

// IMMEDIATE takes the write lock now, so a database another process is writing to fails here,
// after the busy timeout, rather than at the first write.
Status Database::Begin() { return ExecuteScript(QStringLiteral("BEGIN IMMEDIATE;")); }
Status Database::Commit() { return ExecuteScript(QStringLiteral("COMMIT;")); }
void Database::Rollback() {
  // A nonzero autocommit flag means no transaction is open, and a ROLLBACK would only fail.
  if (sqlite3_get_autocommit(db_)) return;
  // Called while unwinding from a failure that is already being reported;
  // a rollback SQLite refuses leaves the transaction to end with the
  // connection, which undoes it as well.
  [[maybe_unused]] const Status undone = ExecuteScript(QStringLiteral("ROLLBACK;"));
}

bool Database::HasTable(const QString& table) {
  // Names are compared in lower case. A failing query counts as no table.
  auto found =
      Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"), {table});
  return found && found->toLongLong() > 0;
}

Result<QStringList> Database::Columns(const QString& table) {
  const std::string key = table.toLower().toStdString();
  // Only a non-empty list is served from the cache. A missing table is never cached, so it is
  // looked up again each time.
  if (auto it = columns_.find(key); it != columns_.end() && !it->second.isEmpty()) return it->second;
  // pragma_table_info takes the table name as a value, not as SQL text.
  auto rows = ReadRows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}, {});
  if (!rows) return rows.error();
  QStringList names;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) names.append(rows->Field(0).toString());
  if (names.isEmpty()) return MakeError(kDbNoSuchTable, QStringLiteral("no such table: %1").arg(table));
  columns_[key] = names;
  return names;
}

namespace {

// SQLite's online backup of every page of `from` into `to`.
int CopyPages(sqlite3* from, sqlite3* to) {
  // On failure the error code is held by the destination handle.
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return sqlite3_errcode(to);
  int rc = SQLITE_OK;
  // Another process writing holds the copy back a moment at a time.
  for (int tries = 0; (rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED; ++tries) {
    if (tries * 20 > kBusyTimeoutMs) break;
    sqlite3_sleep(20);
  }
  const int finished = sqlite3_backup_finish(backup);
  // DONE means all pages were copied, and then the finish call's own code decides the result;
  // otherwise the step's error is returned.
  return rc == SQLITE_DONE ? finished : rc;
}

}  // namespace

Status Database::ReplaceWith(Database& source) {
  const int rc = CopyPages(source.db_, db_);
  // Cleared whatever the outcome, since the tables may differ once pages have been copied.
  columns_.clear();
  if (rc == SQLITE_OK) return Status::Ok();
  return MakeError(kDbCannotOpen, QStringLiteral("\"%1\" could not be replaced by \"%2\": %3")
                                      .arg(path_, source.path_, QString::fromUtf8(sqlite3_errstr(rc))));
}

Status Database::BackupTo(const QString& target) {
  const auto failed = [&](const QString& why) {
    return MakeError(kDbCannotOpen,
                     QStringLiteral("No copy of \"%1\" could be made in \"%2\": %3").arg(path_, target, why));
  };
  // Whatever was at the target, journals included, is removed first so the exclusive create below
  // can succeed.
  if (Status s = RemoveDatabaseFiles(target); !s) return failed(s.error().message);
  // Made empty and owner-only before SQLite writes a page into it; O_EXCL
  // so nothing planted at the name is followed.
  const int fd =
      ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return failed(QString::fromLocal8Bit(std::strerror(errno)));
  ::close(fd);
  sqlite3* copy = nullptr;
  // Without CREATE, SQLite opens only the empty file made just above.
  int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = CopyPages(db_, copy);
  // A copy is one file: read later, even read-only, it needs no log beside it.
  if (rc == SQLITE_OK) rc = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
  // The error text is taken before the handle is closed; copy is null only when SQLite could not
  // allocate one.
  const QString why = QString::fromUtf8(copy ? sqlite3_errstr(rc) : "out of memory");
  sqlite3_close_v2(copy);
  if (rc == SQLITE_OK) return Status::Ok();
  // Cleanup is tried, but the failure reported is the copy's.
  [[maybe_unused]] const Status removed = RemoveDatabaseFiles(target);
  return failed(why);
}

QStringList DatabaseFiles(const QString& path) {
  // The main file comes first, which RemoveDatabaseFiles relies on.
  return {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), path + QStringLiteral("-journal")};
}

Status RemoveDatabaseFiles(const QString& path) {
  // The database first: when it stays, so do the journals it may need.
  for (const QString& file : DatabaseFiles(path))
    if (QFileInfo(file).exists() && !QFile::remove(file))
      return MakeError(kDbCannotOpen, QStringLiteral("\"%1\" cannot be deleted.").arg(file));
  return Status::Ok();
}

// started_ is true only if BEGIN IMMEDIATE succeeded. If not, the destructor rolls nothing back
// and Commit reports the lock failure.
Transaction::Transaction(Database& db) : db_(db) { started_ = db_.Begin().ok(); }

Transaction::~Transaction() {
  if (started_ && !done_) db_.Rollback();
}

Status Transaction::Commit() {
  if (!started_)
    return MakeError(kDbBusy, QStringLiteral("Nothing was written: \"%1\" could not be locked for writing (another "
                                             "program may be writing to it, or it may be read-only).")
                                  .arg(db_.path()));
  // Set before the commit runs, so after any Commit call, whatever its result, the destructor does
  // not roll back.
  done_ = true;
  return db_.Commit();
}

}  // namespace brindale::storage
