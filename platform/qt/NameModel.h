#pragma once
// The items of a list box: the program's texts, kept in one buffer with the place where each
// ends, and turned into display text only for the rows that are drawn. A melody base of
// millions of short melodies then costs the size of its names and a little more, not a
// widget item per name.

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo::qt {

class NameModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void append(std::string_view text);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The program's text of the row; empty outside the list.
  std::string_view textOf(int row) const;

 private:
  std::string texts_;
  std::vector<size_t> ends_;
};

}  // namespace zelmo::qt
