// While a blocking sleep lets GTK and the web views run (WebKit's UI process
// talks to its web process from the main loop), nothing reaches the program:
// its timers, posted commands and web view events wait at the closed gate,
// in their order, as they wait in the message queue on Windows, and the
// sleep holds its input back.
#pragma once

namespace qv::ui::gtk {

class MessageGate {
 public:
  bool closed() const { return closed_; }

  // Closed for the lifetime of a Closed.
  class Closed {
   public:
    explicit Closed(MessageGate& gate) : gate_(gate) { gate_.closed_ = true; }
    ~Closed() { gate_.closed_ = false; }
    Closed(const Closed&) = delete;
    Closed& operator=(const Closed&) = delete;

   private:
    MessageGate& gate_;
  };

 private:
  bool closed_ = false;
};

}  // namespace qv::ui::gtk
