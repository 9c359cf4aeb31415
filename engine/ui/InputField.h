// A single-line text field. A press focuses it; while focused it takes the text typed each frame
// (up to the character limit, counted in characters, not bytes), Backspace removes the last
// character, Return ends the edit, Escape ends it restoring the text it had when focused, and a
// press elsewhere ends it too. onValueChanged fires on every change, onEndEdit once per edit.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

class InputField final : public Selectable {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return m_Text; }
  // Sets the text (cut to the character limit) and raises onValueChanged if it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // 0 means no limit; lowering it cuts the current text.
  int characterLimit() const { return m_CharacterLimit; }
  void SetCharacterLimit(int limit);
  // The label that shows the text; kept in step with it.
  Text* textComponent() const { return m_TextComponent.Get(); }
  void SetTextComponent(Text* text);

  bool isFocused() const { return m_Focused; }
  void ActivateInputField();
  void DeactivateInputField();

  // The number of characters (UTF-8 code points) in a string.
  static int CharacterCount(const std::string& utf8);

 protected:
  void Update() override;
  // A press on a field that is still selected after Return refocuses it.
  void OnPress(PointerEventData&) override { ActivateInputField(); }
  void OnSelected() override { ActivateInputField(); }
  void OnDeselected() override { DeactivateInputField(); }
  void OnDisabled() override { DeactivateInputField(); }

 private:
  // Returns whether the text changed.
  bool Assign(std::string text);
  void Append(const std::string& typed);
  void RemoveLastCharacter();
  void EndEdit();

  std::string m_Text;
  std::string m_TextAtFocus;
  int m_CharacterLimit = 0;
  Ref<Text> m_TextComponent;
  bool m_Focused = false;
};

}  // namespace Engine
