#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Ui;

// One screen of the client: it draws its state object every frame and
// forwards taps to the object's handlers.
class Screen {
 public:
  virtual ~Screen() = default;
  // Once per frame before drawing.
  virtual void Update(float /*dt*/) {}
  virtual void Draw(Ui& ui) = 0;
  // Drawing order between groups: 0 screens, 10 the tutorial overlay, 20 the common widgets.
  virtual int Layer() const { return 0; }
};

using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

// Registers a screen under a name; define one at namespace scope in the screen's file.
class ScreenRegistration {
 public:
  ScreenRegistration(std::string name, ScreenFactory factory);
};

bool IsRegistered(const std::string& name);
// Every registered name, in alphabetical order.
std::vector<std::string> RegisteredNames();

// The open screens, drawn in opening order within their layer.
class Navigator {
 public:
  // Opens a screen on top (a screen already open stays as it is); nullptr for an unknown name.
  Screen* Open(const std::string& name);
  // The screen goes at the end of the frame (so a screen may close itself while drawing).
  void Close(const std::string& name);
  // Closes every screen of layer 0 and opens this one.
  Screen* Replace(const std::string& name);
  bool IsOpen(const std::string& name) const;
  Screen* Find(const std::string& name) const;
  template <class T>
  T* Get(const std::string& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  std::vector<std::string> OpenNames() const;

  // The client's frame: update and draw every open screen, then drop the closed ones.
  void UpdateAll(float dt);
  void DrawAll(Ui& ui);
  void RemoveClosed();
  // Destroys every screen now, newest first (at the main scene's end).
  void CloseAll();

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<Screen> screen;
    bool closing = false;
  };
  std::vector<Entry*> Ordered() const;

  std::vector<std::unique_ptr<Entry>> entries_;
};

Navigator& Screens();

}  // namespace ui
