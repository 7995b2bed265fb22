#pragma once
#include <cstdint>
#include <memory>

// Holds one of the player's saved records and counts the occasions on which it
// may have changed: every access through a non-const path counts. A record
// reached only through const paths since it was last saved cannot have
// changed, so a save need not even serialize it.
template <class T>
class RecordSlot {
 public:
  RecordSlot& operator=(std::unique_ptr<T> record) {
    record_ = std::move(record);
    ++changes_;
    return *this;
  }

  T* operator->() {
    ++changes_;
    return record_.get();
  }
  const T* operator->() const { return record_.get(); }
  T& operator*() {
    ++changes_;
    return *record_;
  }
  const T& operator*() const { return *record_; }
  explicit operator bool() const { return record_ != nullptr; }

  // For a change made behind the slot's back (a listener of the record's own
  // parts, a step that changes nothing saved unless it says so).
  void MarkChanged() { ++changes_; }
  T& Unmarked() { return *record_; }
  std::uint64_t Changes() const { return changes_; }

 private:
  std::unique_ptr<T> record_;
  std::uint64_t changes_ = 0;
};
