#pragma once

#include <string>

#include "common/table/TableEnums.h"

namespace velmora {

/// What a kind of table is called at the table; empty for a kind that does not exist.
std::string CaptionOf(TableType tableType);

}  // namespace velmora
