#pragma once
// A list box with a border and a vertical scroll bar, one selected item at most, items
// in the order added. Only the user's own changes of the selection are reported.

#include <QListView>
#include <functional>

#include "platform/qt/NameModel.h"
#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class ListBoxWidget : public QListView {
 public:
  explicit ListBoxWidget(QWidget* parent);

 protected:
  // A selection made while the list was hidden is scrolled into view when it shows.
  void showEvent(QShowEvent* event) override;
  // A single-selection list of the system cannot be emptied by the user: Ctrl+click and
  // Ctrl+Space on the selected item, and clicks beside the items, leave it selected.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

class QtListBox final : public WidgetControl<platform::ListBox, ListBoxWidget> {
 public:
  explicit QtListBox(QWidget* parent);

  void addItem(const std::string& text) override;
  void select(int index) override;
  int selected() const override;
  int count() const override;
  std::string itemText(int index) const override;
  void onUserChoice(std::function<void(int index)> handler) override {
    onUserChoice_ = std::move(handler);
  }

 private:
  void selectionChanged();

  NameModel* names_;  // owned by the widget
  std::function<void(int)> onUserChoice_;
  bool changingByProgram_ = false;
};

}  // namespace zelmo::qt
