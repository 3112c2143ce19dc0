/*
 * Copies the categories' items in order into one list; after a category of 3, the next starts at
 * index 3.
 */
#include "common/table/GiftData.h"

namespace velmora {

std::vector<ItemData> FlatItems(const Gift& catalogue) {
  std::vector<ItemData> items;
  for (const GiftType& category : catalogue.gifts) {
    items.insert(items.end(), category.giftType.begin(), category.giftType.end());
  }
  return items;
}

}  // namespace velmora
