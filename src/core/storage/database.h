#pragma once
// A user database (or the template) on SQLite. Every value reaches SQL as a
// bound parameter; only table and column names the schema knows are ever
// written into statement text.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/storage/record_set.h"
#include "core/util/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brindale::storage {

enum DbErrorCode {
  kDbCannotOpen = 1,
  kDbNotADatabase = 2,
  kDbBusy = 3,
  kDbStatementFailed = 4,
  kDbNoSuchTable = 5,
  kDbNoSuchColumn = 6,
  kDbNoCurrentRecord = 7,
  kDbReadOnlySet = 8,
};

class Database : public std::enable_shared_from_this<Database> {
 public:
  // ReadOnly never writes the file: no journal switch, no schema change,
  // for commands that only read.
  enum class Mode { OpenExisting, CreateNew, ReadOnly };

  // Opens a database file shared with other processes (WAL, busy timeout).
  // An existing file without a single table is refused untouched: SQLite
  // would take an empty or zero-byte file for a new database and write to it.
  // The connect string of older installs (";pwd=...") is accepted and not
  // used: SQLite files carry no password, they are made owner-readable.
  static Result<std::shared_ptr<Database>> Open(const QString& path, Mode mode = Mode::OpenExisting,
                                                const QString& connect = {});
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& path() const { return path_; }

  // A statement that returns no rows (INSERT, UPDATE, DELETE, CREATE, ALTER).
  Status Execute(const QString& sql, const QVariantList& params = {});
  // Several statements without parameters, as one script (schema).
  Status ExecuteScript(const QString& sql);
  // Rows of a query, read at once; the set cannot be edited.
  Result<RecordSet> Query(const QString& sql, const QVariantList& params = {});
  // Rows of a query one at a time, for more rows than should be held at
  // once; a failure `each` returns ends the reading and is returned.
  Status EachRow(const QString& sql, const QVariantList& params,
                 const std::function<Status(const QVariantList& row)>& each);
  // Rows of one table that can be edited, added to and deleted through the
  // set. `where` and `orderBy` are SQL written by the program with "?" for
  // every value; the values go in `params`.
  Result<RecordSet> OpenTable(const QString& table, const QString& where = {}, const QVariantList& params = {},
                              const QString& orderBy = {});
  // First column of the first row, or a null QVariant when there is no row.
  Result<QVariant> Scalar(const QString& sql, const QVariantList& params = {});

  // How long a write waits for another process's lock before it fails.
  void SetBusyTimeout(int milliseconds);

  qint64 LastInsertId() const;
  int ChangedRows() const;

  Status Begin();
  Status Commit();
  void Rollback();

  // A consistent copy of the whole database in a new file readable by its
  // owner alone, taken with SQLite's online backup while other connections
  // and processes go on using it. What was at `target` is replaced.
  Status BackupTo(const QString& target);
  // Replaces every page of this database with those of `source`, under
  // SQLite's locks, so other connections see the old or the new whole.
  Status ReplaceWith(Database& source);

  // The table's column names as the schema spells them (lookup ignores case).
  Result<QStringList> Columns(const QString& table);
  bool HasTable(const QString& table);

  sqlite3* handle() const { return db_; }

 private:
  Database(sqlite3* db, QString path);
  Result<sqlite3_stmt*> Prepare(const QString& sql);
  Status Bind(sqlite3_stmt* stmt, const QVariantList& params);
  Error LastError(int code) const;
  void ForgetColumnsOnSchemaChange(const QString& sql);
  Result<RecordSet> ReadRows(const QString& sql, const QVariantList& params, const QString& table);

  sqlite3* db_ = nullptr;
  QString path_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;  // prepared once, reused
  std::unordered_map<std::string, QStringList> columns_;       // per table, lower-case key
};

// The refusal of a file that is not a database of this program.
Error NotABrindaleDatabase(const QString& path);

// A database file and the journal files SQLite keeps beside it.
QStringList DatabaseFiles(const QString& path);
// Deletes those that exist; names the first that stayed.
Status RemoveDatabaseFiles(const QString& path);

// Commits on Commit(); rolls back when it goes out of scope uncommitted.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Status Commit();
  bool started() const { return started_; }

 private:
  Database& db_;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace brindale::storage
