#pragma once

// The eleven windows as a user meets them on the screen: caption, client
// size, the push buttons with where they are and where they lead, and the
// edit boxes. Places are in pixels from the client area's top-left corner.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace zrkn::e2e {

struct ExpectedButton {
    QString caption;
    QRect place;
    QString target;         // the window it shows
    bool unloadsOwn = true; // false for "About...", which leaves its window open
};

struct ExpectedWindow {
    QString name;
    QString caption;
    QSize client;
    QString words;      // how the README and the screenshot files call it
    QString firstFocus; // caption of the button that has the focus on opening, if any
    QList<ExpectedButton> buttons;
    QList<QRect> boxes; // the edit boxes
};

const QList<ExpectedWindow>& expectedWindows();
// Fails loudly on an unknown name.
const ExpectedWindow& expectedWindow(const QString& name);
const ExpectedButton& expectedButton(const QString& window, const QString& caption);

// The buttons that lead from one window to another along navigations that
// unload their own window: the shortest road, or none when there is none.
struct Step {
    QString window;
    QString button;
};
QList<Step> road(const QString& from, const QString& to);
// Where a window's frame stands along one side of the screen's available
// area: centred where it fits, an odd leftover leaving half a pixel either
// way; at the area's start where it does not, so its title bar stays on it.
bool placedAlong(int start, int length, int areaStart, int areaLength);

// Every button once, in the order of one walk through every window: each
// step starts where the one before ended, back at the game choice.
QList<Step> walkThroughEveryWindow();

} // namespace zrkn::e2e
