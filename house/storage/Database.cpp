/*
 * Opens the SQLite file under a lock, replaces it if it is damaged, and runs every statement
 * through a cache of prepared queries. Change and Select both go through Execute and finish the
 * query before they return. Stored then calls the registered step, but only outside Atomically and
 * outside the step itself.
 */
#include "house/storage/Database.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <stdexcept>

#include "house/storage/Schema.h"
#include "house/storage/Unique.h"

namespace velmora::house {
namespace {

/// Long enough for a house that is just ending to let go.
constexpr int kLockWaitMs = 2000;

[[noreturn]] void Fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

QString OwnersOnly(const QString& path) {
  // SQLite gives its journal files the permissions of this one.
  QFile file(path);
  // The permissions apply only when this call creates the file. Making it before SQLite opens it
  // leaves no moment with wider ones.
  if (!file.open(QFile::ReadWrite, QFile::ReadOwner | QFile::WriteOwner)) Fail("Cannot open " + path + ".");
  return path;
}

/// Only by SQLite's own verdict: a full disk or a busy file must not cost anybody an account.
bool IsDamaged(const QSqlDatabase& database) {
  constexpr int kCorrupt = 11;
  constexpr int kNotADatabase = 26;
  QSqlQuery check("PRAGMA quick_check(1)", database);
  if (check.next()) return check.value(0) != "ok";
  // SQLite puts the primary code in the low byte of an extended one: 267 & 0xff is 11, which
  // counts as corrupt.
  const int primaryCode = check.lastError().nativeErrorCode().toInt() & 0xff;
  return primaryCode == kCorrupt || primaryCode == kNotADatabase;
}

void SetAside(const QString& path) {
  const QString aside = path + ".damaged";
  qWarning("%s is damaged; it is kept as %s, and the house starts afresh.", qUtf8Printable(path),
           qUtf8Printable(aside));
  // The -wal and -shm files move along, since SQLite would otherwise take the old journal for the
  // new file's. Leftovers of an earlier damaged copy go first because QFile::rename does not
  // overwrite.
  for (const char* part : {"", "-wal", "-shm"}) {
    QFile::remove(aside + part);
    QFile::rename(path + part, aside + part);
  }
}

}  // namespace

struct Database::Connection {
  ~Connection() {
    // Qt wants no query left on a connection when it is removed. The lock is a member and is
    // released after this body, so the next house finds the file closed.
    statements.clear();
    QSqlDatabase::removeDatabase(name);
  }

  /// Returns the file's path. A second house on it would hand back the chips that are on the first one's tables.
  QString Claim(const QDir& folder) {
    if (!folder.mkpath(".")) Fail("Cannot make the folder " + folder.path() + ".");
    lock.emplace(folder.filePath("house.lock"));
    // The lock is held for as long as the house runs, so age alone must not make it stale; Qt's
    // default is 30 seconds.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(kLockWaitMs)) {
      const bool taken = lock->error() == QLockFile::LockFailedError;
      Fail((taken ? "Another house is using " : "Cannot write to ") + folder.path() + ".");
    }
    return OwnersOnly(folder.filePath("house.sqlite"));
  }

  // Prepares a statement on first use and keeps it under its SQL text, so texts with values pasted
  // in would grow the map. The returned query is the shared one: the caller must finish it before
  // the same text runs again.
  QSqlQuery& Execute(std::string_view sql, const QVariantList& values) {
    auto known = statements.find(sql);
    if (known == statements.end()) {
      QSqlQuery query(QSqlDatabase::database(name));
      query.setForwardOnly(true);
      if (!query.prepare(QString::fromUtf8(sql))) Fail(query.lastError().text());
      known = statements.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = known->second;
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) Fail(query.lastError().text());
    return query;
  }

  QString name = QString::fromStdString(NewId());
  std::optional<QLockFile> lock;
  std::map<std::string, QSqlQuery, std::less<>> statements;
};

Database::Database(const std::string& folder) : connection_(std::make_unique<Connection>()) {
  QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection_->name);
  database.setDatabaseName(folder.empty() ? ":memory:" : connection_->Claim(QString::fromStdString(folder)));
  if (database.open() && IsDamaged(database)) {
    database.close();
    SetAside(database.databaseName());
    OwnersOnly(database.databaseName());
  }
  // Reached closed either when the first open failed or when a damaged file was set aside; both
  // get one more try.
  if (!database.isOpen() && !database.open()) Fail(database.lastError().text());
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA foreign_keys = ON");
  Run("PRAGMA temp_store = MEMORY");
  CreateSchema(*this);
}

Database::~Database() = default;

void Database::Atomically(const std::function<void()>& work) {
  {
    ++depth_;
    const auto done = qScopeGuard([this] { --depth_; });
    // Nested calls can share the name, as SQLite resolves it to the innermost savepoint.
    Run("SAVEPOINT work");
    try {
      work();
      Run("RELEASE work");
    } catch (...) {
      // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes it.
      Run("ROLLBACK TO work");
      Run("RELEASE work");
      throw;
    }
  }
  // Stands outside the block so that depth_ has already dropped. An inner call still finds it
  // above 0, and Stored does nothing.
  Stored();
}

int Database::Change(std::string_view sql, const QVariantList& values) {
  QSqlQuery& query = connection_->Execute(sql, values);
  const int changed = query.numRowsAffected();
  query.finish();
  if (changed > 0) Stored();
  return changed;
}

void Database::Stored() {
  if (depth_ > 0 || isStepping_ || !step_) return;
  // The step may change rows itself, which leads back here; the flag stops that recursion, and the
  // guard clears it even if the step throws.
  isStepping_ = true;
  const auto done = qScopeGuard([this] { isStepping_ = false; });
  step_();
}

std::vector<Database::Row> Database::Select(std::string_view sql, const QVariantList& values) {
  QSqlQuery& query = connection_->Execute(sql, values);
  const int width = query.record().count();
  std::vector<Row> rows;
  // All rows are copied out before returning, so a caller may run the same statement again while
  // it loops over them.
  while (query.next()) {
    QVariantList columns(width);
    for (int i = 0; i < width; ++i) columns[i] = query.value(i);
    rows.emplace_back(std::move(columns));
  }
  query.finish();
  return rows;
}

}  // namespace velmora::house
