#pragma once

// The open/close protocol of a feature panel; a feature screen derives from
// it and fills the hooks.
class UIPanel {
 public:
  virtual ~UIPanel() = default;

  void OpenWindow();
  void CloseWindow();
  // Runs the update hook only while the panel is open.
  void UpdateWindow();

  bool IsOpen() const { return isOpen_; }
  bool IsShown() const { return shown_; }

 protected:
  virtual void OnOpenWindow() {}
  virtual void OnCloseWindow() {}
  virtual void OnUpdateWindow() {}

 private:
  bool isOpen_ = false;
  bool shown_ = false;
};
