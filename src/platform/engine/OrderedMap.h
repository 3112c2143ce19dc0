/*
 * Stores pairs in a vector and finds keys by linear search, so iteration follows insertion and a
 * lookup takes time in proportion to the size. Keys need only equality, neither an order nor a
 * hash.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velmora {

/// A small map that keeps its entries in the order they were added, for where the order on the wire has a meaning.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // Entries are taken as given: of two with equal keys, find returns the first, while erase
  // removes both and returns 2.
  OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

  auto begin() { return entries_.begin(); }
  auto begin() const { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  auto find(const Key& key) { return std::find_if(begin(), end(), Named{key}); }
  auto find(const Key& key) const { return std::find_if(begin(), end(), Named{key}); }
  bool contains(const Key& key) const { return find(key) != end(); }
  size_t erase(const Key& key) { return std::erase_if(entries_, Named{key}); }

  // The cast is sound because this overload runs only on a non-const map.
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range("No such key.");
    return entry->second;
  }

  Value& operator[](const Key& key) {
    const auto entry = find(key);
    // Adding an entry may reallocate the vector, which invalidates earlier references and
    // iterators.
    return entry != end() ? entry->second : entries_.emplace_back(key, Value()).second;
  }

 private:
  struct Named {
    const Key& key;
    bool operator()(const value_type& entry) const { return entry.first == key; }
  };

  std::vector<value_type> entries_;
};

}  // namespace velmora
