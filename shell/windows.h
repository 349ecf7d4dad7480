#pragma once

// The definitions of the eleven windows, one file each: shell/formNN.cpp for
// the game-choice window, the edition menus and the About window,
// previews/formNN.cpp for the preview windows.

#include "shell/definitions.h"

namespace zrkn::windows {

extern const WindowDef form00; // game-choice window, the start-up window
extern const WindowDef form01; // Q/K edition menu
extern const WindowDef form02; // J/N/N edition menu
extern const WindowDef form03; // TF/ZZ edition menu
extern const WindowDef form4;  // About window
extern const WindowDef form04; // Q/K message-box preview
extern const WindowDef form05; // Q/K catalogue preview
extern const WindowDef form06; // J/N/N message-box preview
extern const WindowDef form07; // J/N/N catalogue preview
extern const WindowDef form08; // TF/ZZ message-box preview
extern const WindowDef form09; // TF/ZZ catalogue preview

} // namespace zrkn::windows
