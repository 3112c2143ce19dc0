/*
 * Overwrites part of a stored database and checks that the next opening starts a fresh one and
 * keeps the damaged file under another name. A secret in the settings is the probe, since it stays
 * the same for as long as the file is kept.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "house/storage/Database.h"
#include "house/storage/Settings.h"

namespace velmora::house {
namespace {

TEST(DatabaseTest, ADamagedFileIsSetAsideAndASoundOneIsKept) {
  // In the file's header, and in pages that opening it does not read.
  for (const int damagedAt : {0, 3 * 4096}) {
    SCOPED_TRACE(damagedAt);
    const QTemporaryDir folder;
    // Opens and closes the database within each call, so the file is not in use when it is
    // overwritten.
    const auto secret = [&] {
      Database database(folder.path().toStdString());
      return Settings(database).Secret("key");
    };
    const std::string first = secret();
    EXPECT_EQ(secret(), first);

    QFile file(folder.filePath("house.sqlite"));
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(damagedAt) && file.write(QByteArray(8192, 'x')) > 0);
    file.close();

    const std::string second = secret();
    EXPECT_NE(second, first);
    EXPECT_EQ(secret(), second);
    EXPECT_TRUE(QFile::exists(file.fileName() + ".damaged"));
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
  }
}

}  // namespace
}  // namespace velmora::house
