#pragma once
// The way back from a thread of the program's own (the bus being opened, a tone device
// finding no sound) to the object on the window thread that takes its result. The thread
// holds the link, never the object: it hands its result over only while the object is
// there, and the object cuts the link as it goes, waiting at most for a hand-over already
// under way.

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

namespace zelmo::qt {

class ReceiverLink {
 public:
  // While the receiver is there, runs work on the calling thread, the receiver kept from
  // going meanwhile; false when it is gone.
  bool whileThere(const std::function<void(QObject& receiver)>& work) {
    std::lock_guard lock(mutex_);
    if (receiver_ == nullptr) return false;
    work(*receiver_);
    return true;
  }

  // Queues deliver to the receiver's thread: dropped if the receiver is gone before its
  // thread comes to it.
  void handOver(std::function<void()> deliver) {
    whileThere([&](QObject& receiver) {
      QMetaObject::invokeMethod(&receiver, std::move(deliver), Qt::QueuedConnection);
    });
  }

 private:
  friend class LinkedReceiver;
  std::mutex mutex_;
  QObject* receiver_ = nullptr;
};

// Held by the receiver: the link that its threads are given, cut when it goes.
class LinkedReceiver {
 public:
  explicit LinkedReceiver(QObject& receiver) : link_(std::make_shared<ReceiverLink>()) {
    link_->receiver_ = &receiver;
  }
  ~LinkedReceiver() {
    std::lock_guard lock(link_->mutex_);
    link_->receiver_ = nullptr;
  }
  LinkedReceiver(const LinkedReceiver&) = delete;
  LinkedReceiver& operator=(const LinkedReceiver&) = delete;

  const std::shared_ptr<ReceiverLink>& link() const { return link_; }

 private:
  std::shared_ptr<ReceiverLink> link_;
};

}  // namespace zelmo::qt
