/*
 * Start registers the label and the destructor unregisters it, so a language change cannot reach a
 * dead label.
 */
#include "support/LabelLocal.h"

#include "support/LanguageSetting.h"

LabelLocal::~LabelLocal() { LanguageSetting::RemoveLabelLocal(this); }

void LabelLocal::Start() {
  LanguageSetting::AddLabelLocal(this);
  Refresh();
}

void LabelLocal::Refresh() {
  if (text == nullptr || key.empty()) return;
  *text = LanguageSetting::GetString(key);
}
