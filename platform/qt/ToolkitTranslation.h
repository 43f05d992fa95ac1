#pragma once
// The toolkit's own texts (a field's context menu, the calendar, the buttons of a message
// box) in the program's language, Russian, from the toolkit's translations that the system
// installs (qt6-translations-l10n). Where they are missing the toolkit's English stays.

#include <QTranslator>

namespace zelmo::qt {

class ToolkitTranslation {
 public:
  // After the application is made; in force until destroyed.
  ToolkitTranslation();
  ~ToolkitTranslation();
  ToolkitTranslation(const ToolkitTranslation&) = delete;
  ToolkitTranslation& operator=(const ToolkitTranslation&) = delete;

  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace zelmo::qt
