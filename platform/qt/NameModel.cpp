/*
 * Keeps the rows end to end in one string and finds a row between two neighbouring end offsets.
 * append extends both, textOf cuts out a view, and data converts that view when a row is asked
 * for.
 */
#include "platform/qt/NameModel.h"

#include <limits>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

void NameModel::append(std::string_view text) {
  // A view counts its rows in an int: a list that long takes no more.
  if (ends_.size() >= static_cast<size_t>(std::numeric_limits<int>::max())) return;
  const int row = static_cast<int>(ends_.size());
  beginInsertRows(QModelIndex(), row, row);
  texts_ += text;
  ends_.push_back(texts_.size());
  endInsertRows();
}

int NameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ends_.size());
}

QVariant NameModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return toQString(std::string(textOf(index.row())));
}

// The view points into texts_, so a later append may leave it dangling.
std::string_view NameModel::textOf(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= ends_.size()) return {};
  // After "ab" and "cde" ends_ is {2, 5}: row 1 begins at 2 and is 3 bytes long.
  const size_t begin = row == 0 ? 0 : ends_[static_cast<size_t>(row) - 1];
  return std::string_view(texts_).substr(begin, ends_[static_cast<size_t>(row)] - begin);
}

}  // namespace zelmo::qt
