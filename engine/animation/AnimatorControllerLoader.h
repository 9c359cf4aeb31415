// Reads an animator controller from its JSON asset (the format below) into shared, validated
// data. Errors name the file and the JSON pointer of the offending value ("file:/layers/0/states:
// message") and stop the load; unknown fields are reported as warnings in the same form.
// This stands in for the engine's typed asset records until those are available.
//
// {
//   "parameters": [ { "name": "Run", "type": "bool" | "int" | "float" | "trigger",
//                     "default": false | 0 | 0.0 } ],             default: false / 0 / 0.0
//   "layers": [ {
//     "name": "Base", "weight": 1.0, "ikPass": false,             weight 0..1, default 1
//     "defaultState": "Idle",                                     default: the first state
//     "states": [ {
//       "name": "Idle", "length": 1.0, "loop": false, "speed": 1.0,   length > 0, speed >= 0
//       "events": [ { "time": 0.3, "name": "CreateBullet",            time in 0..length
//                     "string": "", "int": 0, "float": 0.0 } ],
//       "transitions": [ TRANSITION ] } ],
//     "anyState": [ TRANSITION ] } ]                              no exitTime here
// }
// TRANSITION: { "to": "Run", "conditions": [ { "parameter": "Run", "mode": "if", "threshold": 0 }
// ],
//               "exitTime": 0.9, "duration": 0.1, "offset": 0.0, "canTransitionToSelf": true }
//   mode: "if", "ifNot" (bool; "if" also for triggers), "greater", "less" (int, float),
//   "equals", "notEqual" (int). A transition has an exit time exactly when "exitTime" is given;
//   one with neither conditions nor an exit time is refused. duration in seconds (default 0.1).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetError.h"

namespace Engine {

// An asset error like any other, so a broken controller stops the start as cleanly as a broken
// configuration; its message keeps the "file:pointer: problem" form even at the root pointer "".
class AnimatorControllerError : public AssetError {
 public:
  AnimatorControllerError(std::string_view file, std::string_view pointer, std::string_view problem)
      : AssetError(std::string(file) + ":" + std::string(pointer) + ": " + std::string(problem),
                   file, pointer, problem) {}
  // An error about the whole file.
  AnimatorControllerError(std::string_view file, std::string_view problem)
      : AssetError(file, "", problem) {}
};

// Parses `text`; `sourceName` (usually the file path) prefixes every message.
std::shared_ptr<const AnimatorController> ParseAnimatorController(const std::string& text,
                                                                  const std::string& sourceName);
// Reads and parses the file at `path`.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path);

}  // namespace Engine
