#pragma once

// What a screen reader and the keyboard reach: the suite's accessible
// interfaces, which Qt's own do not give.
// - A choice made of a plain widget (a picture tile, a caption to click)
//   takes the focus, runs its command on Enter or Space and offers it as its
//   accessible press action.
// - A button that is not on view (inside a hidden frame, say) offers no
//   action: what the user cannot see cannot be pressed through the
//   accessibility interface either.
// - A window made of a plain widget is announced as a window.
// - Controls that take text or a value (accessibleedits.h) and lists,
//   tables and trees (accessibleviews.h) are read as Qt presents them and
//   changed only while they are on view.
// - Widgets of libraries above this one (the results grid) hand in their
//   own interfaces (serve()), which the same factory gives out.

#include "shared/ui/windowlayer.h"

#include <QAccessible>
#include <QList>
#include <functional>

class QWidget;

namespace suite::access {

// Installs the interfaces, once, after the application object exists and
// before the first window is built (initProgram does it; so does choice()).
void install();

// Makes `widget` a choice: it takes the focus by Tab and by click and shows
// a frame while it has it, Enter, Return or Space run `activate`, and its
// accessible interface has `role` and the press action, which runs
// `activate` while the widget is on view and enabled. An interface Qt made
// for the widget before (its construction announces names and texts) is
// replaced.
void choice(QWidget *widget, std::function<void()> activate, QAccessible::Role role = QAccessible::Button);

// The interface of a widget class of a library above this one, or null for
// any other widget.
using InterfaceMaker = QAccessibleInterface *(*)(QWidget *widget);

// Hands `maker` to the suite's factory (once, however often it is called;
// installing the factory if need be), which asks it after the choices and
// before the controls and views of its own. Called by each widget of such a
// class in its constructor, with itself as `built`: an interface Qt made for
// it while its base class was being built is dropped, so that the next one
// asked for is the maker's.
void serve(InterfaceMaker maker, QWidget *built);

// Whether the user can see and use `widget`: it and every parent shown, in a
// window on view, and enabled.
bool onView(const QWidget *widget);

// The indexes from 0 to count - 1 that `chosen` holds for: the selected rows
// or columns a table interface lists, from its own test of one.
template <typename Chosen>
QList<int> indexesWhere(int count, Chosen chosen)
{
    QList<int> indexes;
    for (int i = 0; i < count; ++i)
        if (chosen(i))
            indexes << i;
    return indexes;
}

}  // namespace suite::access
