#pragma once

namespace velmora::house {

class Database;

/// Makes the tables that are missing.
void CreateSchema(Database& database);

}  // namespace velmora::house
