// Editing of a single-line text field from the frame's typed text and keys.
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/input/Input.h"

namespace Engine {

namespace {

// Edits UTF-8 text by whole code points, which it finds by skipping continuation bytes (those of
// the form 10xxxxxx). Typing, deleting, restoring and the public setters all end in Assign, which
// applies the character limit and updates the label. Update drives the edit while the field is
// focused, and EndEdit closes it.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte length of the first `characters` code points of the string.
size_t PrefixBytes(const std::string& s, int characters) {
  size_t i = 0;
  for (int n = 0; i < s.size() && n < characters; ++n) {
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  }
  return i;
}

}  // namespace

int InputField::CharacterCount(const std::string& utf8) {
  int count = 0;
  for (unsigned char c : utf8) {
    if (!IsContinuation(c)) ++count;
  }
  return count;
}

bool InputField::Assign(std::string text) {
  // The cut comes before the comparison, so text that differs only beyond the limit counts as
  // unchanged and raises no event.
  if (m_CharacterLimit > 0) text.resize(PrefixBytes(text, m_CharacterLimit));
  if (text == m_Text) return false;
  m_Text = std::move(text);
  if (Text* label = m_TextComponent.Get()) label->SetText(m_Text);
  return true;
}

void InputField::SetText(std::string text) {
  if (Assign(std::move(text))) onValueChanged.Raise(m_Text);
}

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text)); }

void InputField::SetCharacterLimit(int limit) {
  m_CharacterLimit = limit < 0 ? 0 : limit;
  SetText(m_Text);
}

void InputField::SetTextComponent(Text* text) {
  m_TextComponent = text;
  if (text != nullptr) text->SetText(m_Text);
}

void InputField::ActivateInputField() {
  if (m_Focused || !IsInteractable()) return;
  m_Focused = true;
  m_TextAtFocus = m_Text;
}

void InputField::DeactivateInputField() {
  if (!m_Focused) return;
  EndEdit();
}

// Focus is dropped before the event, so a handler that calls DeactivateInputField does not raise
// onEndEdit a second time.
void InputField::EndEdit() {
  m_Focused = false;
  onEndEdit.Raise(m_Text);
}

void InputField::Append(const std::string& typed) {
  std::string next = m_Text;
  for (size_t i = 0; i < typed.size();) {
    size_t end = i + 1;
    while (end < typed.size() && IsContinuation(static_cast<unsigned char>(typed[end]))) ++end;
    const unsigned char lead = static_cast<unsigned char>(typed[i]);
    // Control characters (newlines, tabs, backspace bytes) never enter a single-line field.
    const bool control = lead < 0x20 || lead == 0x7F;
    // The limit is checked against the text built so far: with a limit of 5, typing "xy" after
    // "abcd" adds only the x.
    if (!control && (m_CharacterLimit == 0 || CharacterCount(next) < m_CharacterLimit)) {
      next.append(typed, i, end - i);
    }
    i = end;
  }
  SetText(std::move(next));
}

void InputField::RemoveLastCharacter() {
  if (m_Text.empty()) return;
  // For "aé", bytes 61 C3 A9, end starts at A9, steps back to C3 and leaves just the "a".
  size_t end = m_Text.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(m_Text[end]))) --end;
  SetText(m_Text.substr(0, end));
}

void InputField::Update() {
  if (!m_Focused) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const Input& input = Input::Of(world());
  if (!input.inputString().empty()) Append(input.inputString());
  // Runs after the typed text is added, so Backspace in the same frame removes the character just
  // typed.
  if (input.GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter();
  if (input.GetKeyDown(KeyCode::Escape)) {
    // Restored before EndEdit, so onEndEdit carries the restored text; Escape wins over Return in
    // one frame.
    SetText(m_TextAtFocus);
    EndEdit();
  } else if (input.GetKeyDown(KeyCode::Return)) {
    EndEdit();
  }
}

}  // namespace Engine
