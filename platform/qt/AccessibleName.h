#pragma once
// What a screen reader announces. The application's name is the launcher entry's id, which
// the window's class on X11 needs; assistive technology hears the program's own name
// instead. A control without a caption of its own (the list of a group) is named by the
// caption of the group it lies in.

#include <QString>

class QWidget;

namespace zelmo::qt {

// The application's name on the accessibility bus: "Zelmo". Installed once, before the
// toolkit's accessibility bridge first asks for it.
void nameApplicationForAssistiveTechnology();

// The roles the toolkit does not see for itself: the program's top-level window is a frame,
// an alert widget (markAsAlert) is a notification, which screen readers speak as it appears, and an
// unseen widget (markAsUnseen), which only holds a state, is left out of what a screen reader
// shows. Installed once, after the application exists, so that it is asked before the toolkit's
// own.
void describeRolesForAssistiveTechnology();
void markAsAlert(QWidget& widget);
void markAsUnseen(QWidget& widget);

// Names the widget by the caption of the group box around it, if there is one, unless it
// was named otherwise.
void nameByGroupCaption(QWidget& widget);
// After a group box's caption changed from the old one: its children that were named by
// the old caption take the new one.
void renameByGroupCaption(QWidget& group, const QString& oldCaption);

}  // namespace zelmo::qt
