// What a character asks of the mini-game that owns it: one move for that character (an opponent
// when its timer fires). The mini-game base implements it; a character keeps only a handle to the
// mini-game's component, so a mini-game that went away is simply skipped.
#pragma once

namespace ZR::Game::Characters {

class CharacterBase;

class IMiniGameActions {
 public:
  virtual ~IMiniGameActions() = default;
  // One step of progress for the character; tolerated after the game has been decided.
  virtual void CreateAction(CharacterBase& i_Character) = 0;

 protected:
  IMiniGameActions() = default;
  IMiniGameActions(const IMiniGameActions&) = default;
  IMiniGameActions& operator=(const IMiniGameActions&) = default;
};

}  // namespace ZR::Game::Characters
