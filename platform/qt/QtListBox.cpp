#include "platform/qt/QtListBox.h"

#include "platform/qt/AccessibleName.h"

namespace zelmo::qt {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListView(parent) {}

void ListBoxWidget::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  if (currentIndex().isValid()) scrollTo(currentIndex());
}

QItemSelectionModel::SelectionFlags ListBoxWidget::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
  // A click beside the items chooses none, and clears none either.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
  if (command.testFlag(QItemSelectionModel::Deselect) ||
      command.testFlag(QItemSelectionModel::Toggle))
    return QItemSelectionModel::NoUpdate;
  return command;
}

QtListBox::QtListBox(QWidget* parent)
    : WidgetControl(new ListBoxWidget(parent), Surface::Base), names_(new NameModel(qtWidget())) {
  ListBoxWidget* list = qtWidget();
  list->setModel(names_);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // One font for every item: the rows are not measured one by one, however many there are.
  list->setUniformItemSizes(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // The selection, not the current row: focus alone moves the current row without
  // choosing an item.
  QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                   [&] { selectionChanged(); });
  // A screen reader names the list by the group around it.
  nameByGroupCaption(*list);
  showAsChild(*list);
}

void QtListBox::addItem(const std::string& text) {
  auto* list = qtWidget();
  if (!list) return;
  changingByProgram_ = true;
  names_->append(text);
  changingByProgram_ = false;
}

void QtListBox::select(int index) {
  auto* list = qtWidget();
  if (!list) return;
  changingByProgram_ = true;
  if (index >= 0 && index < names_->rowCount()) {
    const QModelIndex item = names_->index(index);
    list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(item);
  } else {
    list->selectionModel()->clear();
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
  return qtWidget() ? names_->rowCount() : 0;
}

std::string QtListBox::itemText(int index) const {
  return qtWidget() ? std::string(names_->textOf(index)) : std::string();
}

void QtListBox::selectionChanged() {
  if (changingByProgram_) return;
  const int index = selected();
  if (index < 0) return;
  // A choice made without moving the current row (a screen reader's action on an item) is
  // where the arrow keys go on from.
  auto* list = qtWidget();
  const QModelIndex item = names_->index(index);
  if (list && list->currentIndex() != item)
    list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
  if (onUserChoice_) onUserChoice_(index);
}

}  // namespace zelmo::qt
