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

// Names the widget by the caption of the group box around it, if there is one, unless it
// was named otherwise.
void nameByGroupCaption(QWidget& widget);
// After a group box's caption changed from the old one: its children that were named by
// the old caption take the new one.
void renameByGroupCaption(QWidget& group, const QString& oldCaption);

}  // namespace zelmo::qt
