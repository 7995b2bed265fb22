/*
 * Keeps a table of screen factories by name and the list of screens now open. Opening a screen
 * runs its factory and appends the result; closing only marks the entry, which lookups, updates
 * and drawing then skip until RemoveClosed destroys it. The calls of a frame go UpdateAll,
 * DrawAll, RemoveClosed, so a screen can close itself or open others from inside its own
 * callbacks.
 */
#include "ui/Screens.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "ui/Ui.h"

namespace ui {
namespace {

// A local static is built on first use, so registrations at namespace scope in other files work
// whatever order those files are initialised in.
std::map<std::string, ScreenFactory>& Registry() {
  static std::map<std::string, ScreenFactory> registry;
  return registry;
}

}  // namespace

ScreenRegistration::ScreenRegistration(std::string name, ScreenFactory factory) {
  // Registering a name again replaces the earlier factory.
  Registry()[std::move(name)] = std::move(factory);
}

bool IsRegistered(const std::string& name) { return Registry().count(name) != 0; }

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Registry()) names.push_back(name);
  return names;
}

Screen* Navigator::Open(const std::string& name) {
  // Entries marked as closing don't count as open, so reopening a name in the frame it was closed
  // builds a fresh screen beside the dying one.
  if (Screen* open = Find(name)) return open;
  const auto it = Registry().find(name);
  if (it == Registry().end()) {
    std::fprintf(stderr, "chestbound: no screen named %s\n", name.c_str());
    return nullptr;
  }
  auto entry = std::make_unique<Entry>();
  entry->name = name;
  entry->screen = it->second();
  Screen* screen = entry->screen.get();
  entries_.push_back(std::move(entry));
  return screen;
}

void Navigator::Close(const std::string& name) {
  for (auto& entry : entries_) {
    if (entry->name == name) entry->closing = true;
  }
}

Screen* Navigator::Replace(const std::string& name) {
  for (auto& entry : entries_) {
    if (entry->screen->Layer() == 0) entry->closing = true;
  }
  // The marks come first: if the named screen is itself open on layer 0, it is closing by now and
  // Open builds a new one.
  return Open(name);
}

Screen* Navigator::Find(const std::string& name) const {
  for (const auto& entry : entries_) {
    if (entry->name == name && !entry->closing) return entry->screen.get();
  }
  return nullptr;
}

bool Navigator::IsOpen(const std::string& name) const { return Find(name) != nullptr; }

std::vector<std::string> Navigator::OpenNames() const {
  std::vector<std::string> names;
  for (const Entry* entry : Ordered()) names.push_back(entry->name);
  return names;
}

// Returns a snapshot of pointers to heap entries, so a screen opened during the loops of UpdateAll
// or DrawAll may grow entries_ without breaking them; it joins at the next call. The stable sort
// keeps opening order within a layer.
std::vector<Navigator::Entry*> Navigator::Ordered() const {
  std::vector<Entry*> ordered;
  for (const auto& entry : entries_) {
    if (!entry->closing) ordered.push_back(entry.get());
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Entry* a, const Entry* b) { return a->screen->Layer() < b->screen->Layer(); });
  return ordered;
}

void Navigator::UpdateAll(float dt) {
  for (Entry* entry : Ordered()) {
    // Checked again because a screen updated earlier in this loop may have closed this one.
    if (!entry->closing) entry->screen->Update(dt);
  }
}

void Navigator::DrawAll(Ui& ui) {
  for (Entry* entry : Ordered()) {
    if (entry->closing) continue;
    ui.PushId(entry->name);
    entry->screen->Draw(ui);
    ui.PopId();
  }
}

void Navigator::RemoveClosed() {
  // A destructor may close or open screens: take the closed ones out first.
  std::vector<std::unique_ptr<Entry>> closed;
  for (auto& entry : entries_) {
    if (entry->closing) closed.push_back(std::move(entry));
  }
  // The entries moved out above left null pointers behind.
  std::erase_if(entries_, [](const auto& entry) { return entry == nullptr; });
  while (!closed.empty()) closed.pop_back();
}

void Navigator::CloseAll() {
  while (!entries_.empty()) {
    // The entry leaves the list before its screen dies, so a destructor that looks through the
    // navigator doesn't find it.
    std::unique_ptr<Entry> last = std::move(entries_.back());
    entries_.pop_back();
    last.reset();
  }
}

Navigator& Screens() {
  static Navigator navigator;
  return navigator;
}

}  // namespace ui
