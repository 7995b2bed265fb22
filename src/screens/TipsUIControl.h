#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Presentation.h"
#include "engine/Scheduler.h"
#include "screens/HoverHintPanel.h"

// The transient tip lines (one instance). It is also the engine's presentation:
// the rules' tips arrive at AddMessage and their named effects (the coin
// particles of selling) run here for the client to draw. It owns the hover
// panel of the hint buttons.
class TipsUIControl final : public Engine::IPresentation {
 public:
  // Layout values: heights above the widget's position, in screen units.
  static constexpr float SpawnDistance = 1.0f;
  static constexpr float MessageDistance = 56.0f;
  static constexpr double MoveTime = 0.3;
  static constexpr double MessageLifetime = 3.0;
  static constexpr double EffectTime = 1.0;

  struct Message {
    std::uint64_t serial = 0;
    std::string text;
    double created = 0.0;
    // The height above the widget's position, eased in and out.
    float Height() const;
    float from = 0.0f;
    float to = 0.0f;
    Engine::Tween move;
  };

  struct Effect {
    std::string name;
    Engine::Tween progress;  // 0 to 1 over EffectTime
  };

  // nullptr while there is none.
  static TipsUIControl* Instance();

  // Becomes the instance and the engine's presentation.
  TipsUIControl();
  ~TipsUIControl() override;
  TipsUIControl(const TipsUIControl&) = delete;
  TipsUIControl& operator=(const TipsUIControl&) = delete;

  void AddMessage(const std::string& text);

  void ShowTip(const std::string& text) override { AddMessage(text); }
  void PlayEffect(const std::string& name) override;

  // Shown messages, newest first.
  std::vector<std::unique_ptr<Message>> messages;
  std::vector<std::unique_ptr<Effect>> effects;
  HoverHintPanel hoverHint;
  // The widget's position (the height every message starts from).
  float basePosition = 0.0f;

 private:
  void MoveMessages();
  void RemoveMessage(std::uint64_t serial);
  void RemoveEffect(const Effect* effect);

  std::uint64_t nextSerial_ = 1;
  Engine::ScopedTimers timers_;
};
