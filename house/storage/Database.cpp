#include "house/storage/Database.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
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

}  // namespace

struct Database::Connection {
  ~Connection() {
    statements.clear();
    QSqlDatabase::removeDatabase(name);
  }

  /// Returns the file's path. A second house on it would hand back the chips that are on the first one's tables.
  QString Claim(const QDir& folder) {
    if (!folder.mkpath(".")) Fail("Cannot make the folder " + folder.path() + ".");
    lock.emplace(folder.filePath("house.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(kLockWaitMs)) {
      const bool taken = lock->error() == QLockFile::LockFailedError;
      Fail((taken ? "Another house is using " : "Cannot write to ") + folder.path() + ".");
    }
    // SQLite gives its journal files the permissions of this one.
    QFile file(folder.filePath("house.sqlite"));
    if (!file.open(QFile::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
      Fail("Cannot open " + file.fileName() + ".");
    return file.fileName();
  }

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
  if (!database.open()) Fail(database.lastError().text());
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA foreign_keys = ON");
  CreateSchema(*this);
}

Database::~Database() = default;

void Database::Atomically(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
    Run("RELEASE work");
  } catch (...) {
    Run("ROLLBACK TO work");
    Run("RELEASE work");
    throw;
  }
}

int Database::Change(std::string_view sql, const QVariantList& values) {
  QSqlQuery& query = connection_->Execute(sql, values);
  const int changed = query.numRowsAffected();
  query.finish();
  return changed;
}

std::vector<Database::Row> Database::Select(std::string_view sql, const QVariantList& values) {
  QSqlQuery& query = connection_->Execute(sql, values);
  const int width = query.record().count();
  std::vector<Row> rows;
  while (query.next()) {
    QVariantList columns(width);
    for (int i = 0; i < width; ++i) columns[i] = query.value(i);
    rows.emplace_back(std::move(columns));
  }
  query.finish();
  return rows;
}

}  // namespace velmora::house
