#pragma once

class QMenu;
class QPlainTextEdit;

namespace zrkn {

// The edit box's right-click menu, as the platform's edit box has it: Undo,
// Cut, Copy, Paste, Delete and Select All, each enabled only where it can act
// on the box as it is now. The menu is a child of the box, so it goes when the
// box's window goes, and it deletes itself once closed.
QMenu* editMenuFor(QPlainTextEdit* box);

} // namespace zrkn
