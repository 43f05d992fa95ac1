#pragma once
// The service manager's word on the jobs it has finished: its JobRemoved signal, handed on
// to a function. A signal of the bus reaches only a slot of a QObject, hence this one.

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <functional>

namespace zelmo::qt {

class ManagerJobs : public QObject {
  Q_OBJECT

 public:
  using Removed = std::function<void(const QString& unit, const QString& result)>;
  explicit ManagerJobs(Removed removed) : removed_(std::move(removed)) {}

 public Q_SLOTS:
  // id, job, unit, result ("done", "failed", "canceled", ...)
  void jobRemoved(uint, const QDBusObjectPath&, const QString& unit, const QString& result) {
    removed_(unit, result);
  }

 private:
  Removed removed_;
};

}  // namespace zelmo::qt
