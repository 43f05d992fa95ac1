/*
 * A single-choice list that tells its owner only of choices the user makes. Qt reports every
 * change of selection the same way, so addItem and select raise changingByProgram_ around their
 * work and selectionChanged stays silent meanwhile. The widget itself refuses clicks that would
 * leave nothing selected; only the program can clear the choice.
 */
#include "components/platform/qt/QtListBox.h"

#include "components/platform/qt/QtText.h"

namespace zelmo::qt {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {}

// Scrolls again on showing, so that a row chosen while the list was hidden is in view.
void ListBoxWidget::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  if (QListWidgetItem* current = currentItem()) scrollToItem(current);
}

QItemSelectionModel::SelectionFlags ListBoxWidget::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
  // A click beside the items chooses nothing, and clears nothing either.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  // Ctrl with a click on the selected row would unselect it; such commands are dropped and the row
  // stays chosen.
  if (command.testFlag(QItemSelectionModel::Deselect) ||
      command.testFlag(QItemSelectionModel::Toggle))
    return QItemSelectionModel::NoUpdate;
  return command;
}

QtListBox::QtListBox(QWidget* parent) : WidgetControl(new ListBoxWidget(parent), Surface::Base) {
  ListBoxWidget* list = qtWidget();
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows keep the order of addItem, so an index given to the owner keeps its meaning.
  list->setSortingEnabled(false);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // The selection, not the current row: focus alone moves the current row without
  // choosing anything.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] { selectionChanged(); });
  showAsChild(*list);
}

void QtListBox::addItem(const std::string& text) {
  auto* list = qtWidget();
  if (!list) return;
  changingByProgram_ = true;
  list->addItem(toQString(text));
  changingByProgram_ = false;
}

void QtListBox::select(int index) {
  auto* list = qtWidget();
  if (!list) return;
  changingByProgram_ = true;
  if (index >= 0 && index < list->count()) {
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
  } else {
    // Any index out of range clears the choice: with three items, both -1 and 3 end here.
    list->clearSelection();
    list->setCurrentRow(-1);
  }
  changingByProgram_ = false;
}

int QtListBox::selected() const {
  auto* list = qtWidget();
  if (!list) return -1;
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

int QtListBox::count() const {
  auto* list = qtWidget();
  return list ? list->count() : 0;
}

void QtListBox::selectionChanged() {
  if (changingByProgram_ || !onUserChoice_) return;
  const int index = selected();
  // An emptied selection reads as -1 and is not passed on as a choice.
  if (index >= 0) onUserChoice_(index);
}

}  // namespace zelmo::qt
