/*
 * Both flags change before the hook runs, so a hook already reads the new state.
 */
#include "screens/UIPanel.h"

void UIPanel::OpenWindow() {
  isOpen_ = true;
  shown_ = true;
  OnOpenWindow();
}

void UIPanel::CloseWindow() {
  isOpen_ = false;
  shown_ = false;
  OnCloseWindow();
}

void UIPanel::UpdateWindow() {
  if (isOpen_) OnUpdateWindow();
}
