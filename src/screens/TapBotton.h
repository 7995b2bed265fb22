#pragma once
#include <string>

#include "core/Enums.h"
#include "engine/Scheduler.h"
#include "screens/LabelSet.h"

// One button of the home screen's bottom bar. Tapping an available function
// selects it (eGameEvent_OnFunctionBtnClick with its index) and widens the
// button; selecting another function shrinks it back. The Adventure and Store
// functions are unavailable below their unlock levels.
class TapBotton {
 public:
  static constexpr float NormalWidth = 180.0f;
  static constexpr float ActiveWidth = 300.0f;
  static constexpr float ActiveIconScale = 1.3f;
  static constexpr double ResizeTime = 0.1;

  TapBotton(int index, Vandrel::QM::Core::MainFunctionType type, bool defaultBtn);
  ~TapBotton();
  TapBotton(const TapBotton&) = delete;
  TapBotton& operator=(const TapBotton&) = delete;

  // Availability, and the default button selects itself.
  void Start();
  void OnClick();
  void RefreshAvailable();

  float Width() const { return width.Value(); }
  float IconScale() const { return iconScale.Value(); }

  int btnIndex;
  Vandrel::QM::Core::MainFunctionType functionType;
  bool isDefaultBtn;
  bool isActive = false;     // expanded (set when the widening ends)
  bool isAvailable = false;  // drawn greyed when false
  bool isSelected = false;   // its name and highlight are shown
  std::string nameText;
  Engine::Tween width = Engine::Tween::Start(NormalWidth, NormalWidth, 0.0);
  Engine::Tween iconScale = Engine::Tween::Start(1.0f, 1.0f, 0.0);

 private:
  void Select();
  void OnFunctionBtnClick(int index);
  void Resize(float toWidth, float toIconScale);

  LabelSet labels_;
  Engine::ScopedTimers timers_;
};
